// The query box as a Qt window: the message, a text field and "Submit",
// shown without a modal wait.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/query_box.h"

namespace platform {

void useQueryBoxWindows() {
  setQueryBoxWindow([](const QueryBoxRequest& r, QueryBoxAnswer done) {
    auto* box = new QDialog;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(toUnicode(r.caption));
    box->setModal(false);
    endWithApplication(box);
    auto* layout = new QVBoxLayout(box);
    auto* message = new QLabel(toUnicode(r.message), box);
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    auto* field = new QLineEdit(box);
    auto* submit = new QPushButton(QStringLiteral("Submit"), box);
    layout->addWidget(message);
    layout->addWidget(field);
    layout->addWidget(submit);
    // The answer goes once: "Submit" sends the text, closing the window sends nothing.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(submit, &QPushButton::clicked, box, [box, field, done, answered] {
      *answered = true;
      if (done) done(fromUnicode(field->text()));
      box->close();
    });
    QObject::connect(box, &QDialog::finished, box, [done, answered](int) {
      if (!*answered && done) done(std::nullopt);
      *answered = true;
    });
    box->show();
  });
}

}  // namespace platform
