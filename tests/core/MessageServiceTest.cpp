// The program's own message boxes (the Qt service, not the recorder): what
// they show of a text that looks like markup.

#include "MessageService.h"
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Opens both kinds of box that QtMessageService shows and checks the text and format of their
// labels. The handler has to be set with WhenModalOpens before the call that opens the box,
// because that call waits until the box is closed. The handler copies the labels and then clicks
// the first button, which lets the call return.
TEST(QtMessageBoxes, ShowTheirTextsAsPlainText)
{
    const QString name = QStringLiteral("<b>x</b>");
    const QString picture = QStringLiteral("<img src='qrc:/pictures/LogoQuillnest_50x50.png'> kept");
    QtMessageService service;

    struct Shown {
        QString text;
        Qt::TextFormat format;
    };
    auto read = [](QWidget* dialog, QList<Shown>* into) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                into->append({label->text(), label->textFormat()});
        // The click comes last: the labels belong to the box and may not outlive it.
        qobject_cast<QMessageBox*>(dialog)->buttons().first()->click();
    };

    QList<Shown> plain;
    WhenModalOpens([&](QWidget* d) { read(d, &plain); });
    service.plainMessage(QStringLiteral("Entry ") + name + QStringLiteral(" exists."));

    QList<Shown> dialog;
    WhenModalOpens([&](QWidget* d) { read(d, &dialog); });
    MessageDialogRequest request;
    request.message = name;
    request.explanation = picture;
    request.cancelVisible = true;
    service.messageDialog(request);

    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0].text, QStringLiteral("Entry <b>x</b> exists."));
    EXPECT_EQ(plain[0].format, Qt::PlainText);
    // Empty labels were skipped, which leaves the message and then the explanation.
    ASSERT_EQ(dialog.size(), 2);
    for (const Shown& shown : dialog)
        EXPECT_EQ(shown.format, Qt::PlainText) << shown.text.toStdString();
    EXPECT_EQ(dialog[0].text, name);
    EXPECT_EQ(dialog[1].text, picture);
}

} // namespace
