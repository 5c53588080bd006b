#pragma once

#include "common/linesink.h"

#include <functional>
#include <utility>

class QPlainTextEdit;

namespace dcdrive::ui {

// The main window's memo as the calculations' line sink: lines are appended below the earlier
// ones, and after each the window shows the memo at its newest line (`showNewest`, when given);
// Clear empties it.
class MemoSink : public drive::LineSink {
public:
    explicit MemoSink(QPlainTextEdit& memo, std::function<void()> showNewest = {})
        : memo_(memo)
        , showNewest_(std::move(showNewest))
    {
    }

    void AppendLine(const std::string& line) override;
    void Clear() override;

private:
    QPlainTextEdit& memo_;
    std::function<void()> showNewest_;
};

} // namespace dcdrive::ui
