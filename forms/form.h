#pragma once

// A form: one top-level window built from its stored layout when it is loaded, with the handlers
// that a program binds to its events by control name. Programs derive each form class from
// FormOf<TheForm> and reach forms only through their default instances (program.h).

#include "integer.h"
#include "layout.h"

#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QString;
class QWidget;

namespace forms {

class FormWindow;

enum class Event { Load, Click };

// The name by which a binding names the form itself (for Load).
inline constexpr const char *formItself = "Form";

class Form {
public:
    virtual ~Form();
    Q_DISABLE_COPY_MOVE(Form)

    QString name() const;
    const FormLayout &layout() const { return layout_; }
    bool isLoaded() const;

    bool Visible() const;
    // True loads the form if it is not loaded (raising Load once), then shows it modeless.
    // False hides it; it stays loaded. Raises a run-time error when the call fails.
    void setVisible(bool visible);

    // Value of one of this form's option buttons: True when it is the chosen one of its group.
    Boolean Value(const char *option) const;

    // The window and its controls by name, once loaded; nullptr otherwise.
    QWidget *window() const;
    QWidget *control(const QString &name) const;

protected:
    struct Binding {
        const char *control;
        Event event;
        std::function<void(Form &)> handler;
    };
    Form(const FormLayout &layout, std::vector<Binding> bindings);

private:
    void load();
    void bind(const Binding &binding);
    void focusFirstControl();

    const FormLayout &layout_;
    std::vector<Binding> bindings_;
    std::unique_ptr<FormWindow> window_;
    std::map<QString, QWidget *> controls_;
    QWidget *firstFocus_ = nullptr; // the first control in the focus order that can take the focus
};

template <class F> class FormOf : public Form {
protected:
    struct Handler {
        const char *control;
        Event event;
        void (F::*method)();
    };

    FormOf(const FormLayout &layout, std::initializer_list<Handler> handlers)
        : Form(layout, bindings(handlers))
    {
    }

private:
    static std::vector<Binding> bindings(std::initializer_list<Handler> handlers)
    {
        std::vector<Binding> result;
        for (const Handler &h : handlers)
            result.push_back({h.control, h.event,
                              [method = h.method](Form &form) { (static_cast<F &>(form).*method)(); }});
        return result;
    }
};

} // namespace forms
