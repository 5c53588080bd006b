#include "dcdrive/ui/memosink.h"

#include <QPlainTextEdit>

namespace dcdrive::ui {

void MemoSink::AppendLine(const std::string& line)
{
    memo_.appendPlainText(QString::fromStdString(line));
    if (showNewest_)
        showNewest_();
}

void MemoSink::Clear()
{
    memo_.clear();
}

} // namespace dcdrive::ui
