#pragma once

// The load diagram editor's chart picture file.

#include "common/prompter.h"

#include <string>

namespace dcdrive {

// The editor's "Согхранить диаграммы": writes the chart picture (Windows bitmap bytes, encoded by
// the window) under ChartPictureFileName(chosen) as a whole, replacing a file without a question.
// A picture that could not be encoded or a file that cannot be written is reported as "Ошибка при
// сохранении файла " + chosen + "\r" + the reason (the drive::FileIoError's text), and the old
// file stays as it was. True when the picture was written.
bool SaveChartPicture(const std::string& chosen, const std::string& bitmap, drive::Prompter& prompter);

} // namespace dcdrive
