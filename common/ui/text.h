#pragma once

// The core's texts are UTF-8; these make the QString a widget shows of one.

#include <QString>
#include <string>

namespace drive::ui {

inline QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

inline QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace drive::ui
