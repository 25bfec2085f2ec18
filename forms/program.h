#pragma once

// The forms run time, program side. A Program is one run: it owns the default instance of each
// form class (created on first use through instance<F>()), raises events, reports run-time errors
// in its error box and ends. main() starts the startup form and runs the event loop:
//
//     QApplication app(argc, argv);
//     forms::Program program(u"wordquiz"_s);
//     program.start<Form1>();
//     return program.exec();
//
// Tests make a fresh Program per case, as from process start, and read hasEnded()/exitStatus()
// instead of letting the process exit.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace forms {

class Form;
class InputFilter;
class RuntimeError;
enum class ErrorNumber;

// The two calls whose status the handlers check; a test can make the next one fail.
enum class Call { SetVisible, GetValue };

class Program {
public:
    explicit Program(QString title);
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    static Program &current();

    // Creates the startup form's default instance, loads it (raising Load) and shows it.
    template <class F> void start();
    // Runs the event loop until the program ends; returns its exit status.
    int exec();

    // Every form goes away at once and no further event runs.
    void end(int status);
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return status_; }

    // The default instance of the form of that name, if it has been created.
    Form *find(const QString &formName) const;

    // Runs the code of one event: none once the program has ended; a run-time error that the code
    // raises is reported in the error box, and then the program ends.
    void raise(const std::function<void()> &code);

    // Makes the next such call on target ("Form7", or "Form2.Option1" for a Value) fail.
    void failNextCall(Call call, QString target, ErrorNumber number);
    // Checks a call before it runs: raises the failure asked for, or unwinds if the program ended.
    void checkCall(Call call, const QString &target);

    Form &instance(std::type_index type, const std::function<std::unique_ptr<Form>()> &create);

    // What the run time makes of the user's input: click series, keyboard cues (input.h).
    const InputFilter &input() const { return *input_; }

private:
    void report(const RuntimeError &error);

    QString title_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Form>>> forms_;
    bool ended_ = false;
    bool running_ = false;
    int status_ = 0;
    struct Failure;
    std::unique_ptr<Failure> failure_;
    std::unique_ptr<InputFilter> input_;
};

// The default instance of form class F, created on first use.
template <class F> F &instance()
{
    return static_cast<F &>(Program::current().instance(typeid(F), [] { return std::make_unique<F>(); }));
}

template <class F> void Program::start()
{
    raise([] { forms::instance<F>().setVisible(true); });
}

// End: every form goes away at once, no further event runs, the program exits with status 0.
[[noreturn]] void end();

// Message box: the prompt, an OK button only and no icon, the title; modal to the application.
// style 0 is the only style the programs use. Returns once the box is closed, however it is.
inline constexpr int okOnly = 0;
int messageBox(const QString &prompt, int style, const QString &title);

} // namespace forms
