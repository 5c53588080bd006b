#pragma once

// The files the desktop programs open by name: from their command line, dropped on the main
// window or chosen among the recent files. The extension of a name tells which load it goes to.

#include <string>

namespace drive {

// The kinds of file the two programs read.
enum class DocumentKind {
    Diagram, // ".tah": the load diagram, read by both programs
    InductionMotor, // ".mot": the induction-motor data of acdrive
    DcMotor, // ".dpt": the DC-motor data of dcdrive
    Other, // any other name
};

// The kind the extension of the file name gives, compared without regard to letter case
// ("CYCLE.TAH" is a diagram).
DocumentKind KindOfDocument(const std::string& name);

// How far opening a file by name got.
enum class DocumentOpen {
    Refused, // not a file this program reads: its message was shown
    CannotOpen, // the file could not be opened: the load's message was shown, nothing changed
    ReadInPart, // the file ended early: the load's message was shown, what was read stays
    Read, // the whole file was read
};

} // namespace drive
