/*
 * Pairs an error number with its fixed Russian description. The detail is stored separately, so
 * the description depends on the number alone.
 */
#include "errors.h"

#include <utility>

namespace forms {

RuntimeError::RuntimeError(ErrorNumber number, QString detail) : number_(number), detail_(std::move(detail))
{
}

QString RuntimeError::description() const
{
    switch (number_) {
    case ErrorNumber::InvalidCall:
        return QStringLiteral("Недопустимый вызов процедуры или недопустимый аргумент");
    case ErrorNumber::Overflow:
        return QStringLiteral("Переполнение");
    case ErrorNumber::OutOfMemory:
        return QStringLiteral("Недостаточно памяти");
    case ErrorNumber::InvalidPropertyValue:
        return QStringLiteral("Недопустимое значение свойства");
    case ErrorNumber::ObjectRequired:
        return QStringLiteral("Требуется объект");
    case ErrorNumber::InvalidPicture:
        return QStringLiteral("Недопустимый рисунок");
    }
    // Catches a number cast from outside the enumeration. It stands after the switch, not in a
    // default case, so the compiler can still warn about an enumerator without a text.
    return QStringLiteral("Ошибка, определяемая приложением");
}

} // namespace forms
