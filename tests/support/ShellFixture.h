#pragma once
// Helpers of the start-up and shared dialog window tests: the file helpers, and a record of the
// dialogs shown modally.
#include "support/ShellFiles.h"
#include "common/Forms.h"

#include <QDialog>
#include <QStringList>
#include <functional>

// Records the class of every dialog shown modally and lets a test work it before it returns.
class ModalRecorder
{
public:
    explicit ModalRecorder(std::function<void(QDialog *)> work = {})
    {
        SetModalHook([this, work](QDialog *d) {
            classes << QString::fromLatin1(d->metaObject()->className());
            d->show();
            if (work)
                work(d);
            d->hide();
        });
    }
    ~ModalRecorder() { SetModalHook({}); }
    QStringList classes;
};
