#include "form.h"

#include "controls.h"
#include "errors.h"
#include "fonts.h"
#include "input.h"
#include "program.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace forms {

// The window of a loaded form. Closing it by its title-bar close box ends the program: the forms
// a run has passed are hidden for good, so nothing could bring a window back.
class FormWindow final : public QWidget {
public:
    FormWindow() = default;

    // A hidden form gives back what the window system holds for it, its backing store above all:
    // the forms a run has passed stay loaded but are never seen again. Showing it creates them anew.
    void releaseWindowSystemResources() { destroy(); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        Program::current().end(0);
        event->accept();
    }
};

Form::Form(const FormLayout &layout, std::vector<Binding> bindings)
    : layout_(layout), bindings_(std::move(bindings))
{
}

Form::~Form() = default;

QString Form::name() const
{
    return QString::fromLatin1(layout_.name);
}

bool Form::isLoaded() const
{
    return window_ != nullptr;
}

bool Form::Visible() const
{
    return window_ && window_->isVisible();
}

void Form::setVisible(bool visible)
{
    Program::current().checkCall(Call::SetVisible, name());
    if (!visible) {
        if (window_) {
            window_->hide();
            window_->releaseWindowSystemResources();
        }
        return;
    }
    if (!window_)
        load();
    const bool shown = window_->isVisible();
    window_->show();
    window_->raise();
    window_->activateWindow();
    focusFirstControl();
    // After show(), which clears them, and before the first paint.
    if (!shown)
        Program::current().input().setKeyboardCues(window_.get());
}

Boolean Form::Value(const char *option) const
{
    const QString optionName = QString::fromLatin1(option);
    Program::current().checkCall(Call::GetValue, name() + QLatin1Char('.') + optionName);
    const auto *button = qobject_cast<const QRadioButton *>(control(optionName));
    if (!button)
        throw RuntimeError(ErrorNumber::ObjectRequired, name() + QLatin1Char('.') + optionName);
    return button->isChecked() ? True : False;
}

QWidget *Form::window() const
{
    return window_.get();
}

QWidget *Form::control(const QString &controlName) const
{
    const auto found = controls_.find(controlName);
    return found == controls_.end() ? nullptr : found->second;
}

void Form::load()
{
    if (layout_.startUpPosition != 3)
        throw RuntimeError(ErrorNumber::InvalidPropertyValue, name() + QStringLiteral(".StartUpPosition"));
    if (layout_.clientWidth % twipsPerPixel || layout_.clientHeight % twipsPerPixel)
        throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                           name() + QStringLiteral(": размер не кратен %1 твипам").arg(twipsPerPixel));
    auto window = std::make_unique<FormWindow>();
    window->setObjectName(name());
    window->setWindowTitle(decode(layout_.caption));
    window->setFont(resolveFont({}));
    setBackColor(window.get(), layout_.backColor);
    window->resize(layout_.clientWidth / twipsPerPixel, layout_.clientHeight / twipsPerPixel);

    // Frames first, so that every control finds its container whatever the order of the table.
    std::map<QString, QWidget *> controls;
    for (const bool frames : {true, false}) {
        for (const Control &control : layout_.controls) {
            if ((control.kind == Kind::Frame) != frames)
                continue;
            QWidget *container = window.get();
            if (control.container) {
                const auto found = controls.find(QString::fromLatin1(control.container));
                if (found == controls.end() || !qobject_cast<QGroupBox *>(found->second))
                    throw RuntimeError(
                        ErrorNumber::ObjectRequired,
                        QStringLiteral("%1: нет рамки %2")
                            .arg(QString::fromLatin1(control.name), QString::fromLatin1(control.container)));
                container = found->second;
            }
            const QString controlName = QString::fromLatin1(control.name);
            if (controls.count(controlName))
                throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                                   QStringLiteral("%1.%2 встречается дважды").arg(name(), controlName));
            controls[controlName] = buildControl(control, container);
        }
    }

    // The options that share a container form one group. Qt's own grouping by parent would also
    // take in the options of the frames inside a form, so each group is explicit.
    std::map<QWidget *, QButtonGroup *> groups;
    for (const auto &[controlName, widget] : controls) {
        auto *option = qobject_cast<QRadioButton *>(widget);
        if (!option)
            continue;
        QButtonGroup *&group = groups[option->parentWidget()];
        if (!group)
            group = new QButtonGroup(window.get());
        option->setAutoExclusive(false);
        group->addButton(option);
    }

    // The focus order follows TabIndex; labels, frames and images take no focus.
    std::vector<const Control *> ordered;
    for (const Control &control : layout_.controls)
        if (control.tabIndex != noTabIndex &&
            (control.kind == Kind::CommandButton || control.kind == Kind::OptionButton))
            ordered.push_back(&control);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control *a, const Control *b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(controls[QString::fromLatin1(ordered[i - 1]->name)],
                             controls[QString::fromLatin1(ordered[i]->name)]);
    QWidget *firstFocus = ordered.empty() ? nullptr : controls[QString::fromLatin1(ordered.front()->name)];

    window_ = std::move(window);
    controls_ = std::move(controls);
    firstFocus_ = firstFocus;
    const Binding *loadHandler = nullptr;
    try {
        for (const Binding &binding : bindings_) {
            if (binding.event == Event::Load)
                loadHandler = &binding;
            bind(binding);
        }
    } catch (...) {
        firstFocus_ = nullptr;
        controls_.clear();
        window_.reset();
        throw;
    }
    if (loadHandler)
        loadHandler->handler(*this);
}

void Form::bind(const Binding &binding)
{
    const QString controlName = QString::fromLatin1(binding.control);
    const QString where = name() + QLatin1Char('.') + controlName;
    if (binding.event == Event::Load) {
        if (std::strcmp(binding.control, formItself) != 0)
            throw RuntimeError(ErrorNumber::ObjectRequired,
                               where + QStringLiteral(": Load есть только у формы"));
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(control(controlName));
    if (!button)
        throw RuntimeError(ErrorNumber::ObjectRequired,
                           where + QStringLiteral(": в макете формы нет такой кнопки или переключателя"));
    auto run = [this, &binding] { Program::current().raise([this, &binding] { binding.handler(*this); }); };
    if (qobject_cast<QRadioButton *>(button)) {
        // An option's Click comes when it becomes the chosen one of its group.
        QObject::connect(button, &QAbstractButton::toggled, window_.get(), [run](bool checked) {
            if (checked)
                run();
        });
    } else {
        QObject::connect(button, &QAbstractButton::clicked, window_.get(), run);
    }
}

void Form::focusFirstControl()
{
    // Focus never chooses an option: QWidget::setFocus leaves the button's state alone.
    if (firstFocus_)
        firstFocus_->setFocus(Qt::TabFocusReason);
}

} // namespace forms
