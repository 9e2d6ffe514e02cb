#pragma once

// The check that a one-line field makes of each new text: QLineEdit asks it
// once the text has changed, before it lays the text out and raises
// textChanged, which makes it the earliest point at which the change's
// write can begin. It accepts every text as it is, so the field behaves
// as one without a check.

#include <QString>
#include <QValidator>

#include <functional>
#include <utility>

class TextChangeWatch : public QValidator {
public:
    TextChangeWatch(QObject* parent, std::function<void(const QString&)> seen)
        : QValidator(parent)
        , m_seen(std::move(seen))
    {
    }

    State validate(QString& input, int&) const override
    {
        m_seen(input);
        return Acceptable;
    }

private:
    std::function<void(const QString&)> m_seen;
};
