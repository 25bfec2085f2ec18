#include "program.h"

#include "errors.h"
#include "form.h"
#include "input.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <new>

namespace forms {
namespace {
Program *currentProgram = nullptr;

// A box with one OK button, modal to the application; Escape and the close box answer it as OK.
void showBox(const Program &program, QMessageBox::Icon icon, const QString &title, const QString &text,
             const QString &name)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    // Some desktop themes put a picture on the OK button; the box shows its text alone.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // Shown before exec() so that its keyboard cues can be set between show(), which clears them,
    // and the first paint; exec() then leaves the shown box as it is.
    box.show();
    program.input().setKeyboardCues(&box);
    box.exec();
}
} // namespace

struct Program::Failure {
    Call call;
    QString target;
    ErrorNumber number;
};

Program::Program(QString title) : title_(std::move(title)), input_(std::make_unique<InputFilter>())
{
    Q_ASSERT(!currentProgram);
    currentProgram = this;
}

Program::~Program()
{
    forms_.clear();
    currentProgram = nullptr;
}

Program &Program::current()
{
    Q_ASSERT(currentProgram);
    return *currentProgram;
}

int Program::exec()
{
    if (ended_)
        return status_;
    // The program ends by End, by an error or by a close box, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    running_ = true;
    const int status = QApplication::exec();
    running_ = false;
    return ended_ ? status_ : status;
}

void Program::end(int status)
{
    if (ended_)
        return;
    ended_ = true;
    status_ = status;
    for (const auto &entry : forms_)
        if (QWidget *window = entry.second->window())
            window->hide();
    if (running_)
        QCoreApplication::exit(status);
}

Form *Program::find(const QString &formName) const
{
    for (const auto &entry : forms_)
        if (entry.second->name() == formName)
            return entry.second.get();
    return nullptr;
}

void Program::raise(const std::function<void()> &code)
{
    if (ended_)
        return;
    try {
        code();
    } catch (const Ended &) {
    } catch (const RuntimeError &error) {
        report(error);
    } catch (const std::bad_alloc &) {
        report(RuntimeError(ErrorNumber::OutOfMemory));
    }
}

void Program::failNextCall(Call call, QString target, ErrorNumber number)
{
    failure_ = std::make_unique<Failure>(Failure{call, std::move(target), number});
}

void Program::checkCall(Call call, const QString &target)
{
    if (ended_)
        throw Ended{};
    if (failure_ && failure_->call == call && failure_->target == target) {
        const ErrorNumber number = failure_->number;
        failure_.reset();
        throw RuntimeError(number, target);
    }
}

Form &Program::instance(std::type_index type, const std::function<std::unique_ptr<Form>()> &create)
{
    if (ended_)
        throw Ended{};
    for (const auto &entry : forms_)
        if (entry.first == type)
            return *entry.second;
    forms_.emplace_back(type, create());
    return *forms_.back().second;
}

void Program::report(const RuntimeError &error)
{
    if (ended_)
        return;
    QString text =
        QStringLiteral("Ошибка выполнения %1:\n\n%2").arg(int(error.number())).arg(error.description());
    if (!error.detail().isEmpty())
        text += QStringLiteral("\n\n") + error.detail();
    // Also on standard error, so that a run without anybody at the screen leaves a trace.
    qWarning().noquote() << title_ << text;
    showBox(*this, QMessageBox::Critical, title_, text, QStringLiteral("ErrorBox"));
    end(1);
}

void end()
{
    Program::current().end(0);
    throw Ended{};
}

int messageBox(const QString &prompt, int style, const QString &title)
{
    Program &program = Program::current();
    if (program.hasEnded())
        throw Ended{};
    if (style != okOnly)
        throw RuntimeError(ErrorNumber::InvalidCall, QStringLiteral("MsgBox: стиль %1").arg(style));
    showBox(program, QMessageBox::NoIcon, title, prompt, QStringLiteral("MessageBox"));
    return 1; // OK, whichever way the box was closed
}

} // namespace forms
