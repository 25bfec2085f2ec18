#pragma once

// Run-time errors. They are raised (thrown) where they happen; no handler traps them. The run
// time catches each once, where it raised the event, reports it in its error box and ends the
// program.

#include <QString>

#include <exception>

namespace forms {

enum class ErrorNumber {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    InvalidPropertyValue = 380, // a stored layout that cannot be built as stored
    ObjectRequired = 424,       // a handler bound to a control that the layout lacks
    InvalidPicture = 481,
};

class RuntimeError : public std::exception {
public:
    RuntimeError(ErrorNumber number, QString detail = {});

    ErrorNumber number() const { return number_; }
    // The standard description of the number, in Russian like the rest of the frame.
    QString description() const;
    // What exactly failed, for the reader of the error box; may be empty.
    const QString &detail() const { return detail_; }
    const char *what() const noexcept override { return "forms::RuntimeError"; }

private:
    ErrorNumber number_;
    QString detail_;
};

// Unwinds a handler that ended the program; the run time swallows it where it raised the event.
struct Ended {};

} // namespace forms
