// SPDX-License-Identifier: MIT
#include "overflow_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

// Copies the message while the caller's characters are still there, then queues a call on the
// window's event loop that opens the error box.
void showErrorWhenIdle(QWidget* window, std::string_view message)
{
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    const QPointer<QWidget> owner(window);
    auto show = [owner, text] {
        auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                                    QMessageBox::Ok, owner);
        // show() returns at once, so the box has to delete itself when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    };
    QMetaObject::invokeMethod(window, show, Qt::QueuedConnection);
}
