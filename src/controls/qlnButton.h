#pragma once

// A push button that carries one text, the template that its form puts
// into a text area when the button is pressed.

#include <QPushButton>

class qlnButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString GenreTemplate READ GenreTemplate WRITE setGenreTemplate)

public:
    explicit qlnButton(QWidget* parent = nullptr)
        : QPushButton(parent)
    {
    }

    QString GenreTemplate() const { return m_genreTemplate; }
    void setGenreTemplate(const QString& text) { m_genreTemplate = text; }

private:
    QString m_genreTemplate;
};
