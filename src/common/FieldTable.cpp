/*
 * Moves text between record fields and the widgets of a field table, and checks that every text
 * can be stored before it is. ControlText and SetControlText choose how to read or show a text by
 * the widget's type, and check boxes go through the "Sì"/"No" flag. StoreControls, LoadControls
 * and ClearControls walk a table in its order. CheckStorableTexts is meant to run before
 * StoreControls: it stops at the first text holding a character with no Windows-1252 byte and
 * shows that field to the user.
 */
#include "common/FieldTable.h"

#include "common/Dialogs.h"
#include "common/data/Cp1252.h"
#include "common/data/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QString ControlText(const QWidget *control)
{
    // The first type that matches decides; a widget of any other type reads as empty.
    if (auto e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto m = qobject_cast<const QPlainTextEdit *>(control))
        return m->toPlainText();
    if (auto b = qobject_cast<const QCheckBox *>(control))
        return SiNoText(b->isChecked());
    return QString();
}

void SetControlText(QWidget *control, const QString &text)
{
    if (auto e = qobject_cast<QLineEdit *>(control)) {
        e->setText(text);
        // The cursor is put back at the start, so a long text shows its beginning.
        e->setCursorPosition(0);
    } else if (auto l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
    } else if (auto c = qobject_cast<QComboBox *>(control)) {
        // An editable box keeps any text, even one that is not in its list. A non-editable box can
        // only select an item whose text matches.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentText(text);
    } else if (auto m = qobject_cast<QPlainTextEdit *>(control)) {
        m->setPlainText(text);
    } else if (auto b = qobject_cast<QCheckBox *>(control)) {
        // The flag starts from the box's current state, and ApplySiNo changes it only for a text
        // it recognises.
        bool checked = b->isChecked();
        ApplySiNo(text, checked);
        b->setChecked(checked);
    }
}

bool CheckStorableTexts(const FieldControls &table, const std::function<void(QWidget *)> &showField)
{
    // The texts are collected in table order, so texts[i] belongs to table[i] in the overload
    // below.
    QStringList texts;
    for (const auto &entry : table)
        texts << ControlText(entry.second);
    return CheckStorableTexts(table, texts, showField);
}

bool CheckStorableTexts(const FieldControls &table, const QStringList &texts, const std::function<void(QWidget *)> &showField)
{
    // The check stops at the shorter of the table and the texts; any extra entries are not
    // checked.
    for (std::size_t i = 0; i < table.size() && qsizetype(i) < texts.size(); ++i) {
        const auto &[field, control] = table[i];
        const QString &text = texts.at(qsizetype(i));
        // A negative position means every character of the text can be stored.
        const qsizetype at = FirstNonCp1252(text);
        if (at < 0)
            continue;
        // A character outside the basic plane is one character of two code units.
        const QString character = text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
        const QString name = control->accessibleName().isEmpty() ? field : control->accessibleName();
        NoticeDialog(NoticeKind::Warning, UnstorableCharacterWarning(name, character));
        if (showField)
            showField(control);
        else if (control->isVisible())
            control->setFocus(Qt::OtherFocusReason);
        // Only the first field that fails is reported; later fields are not checked.
        return false;
    }
    return true;
}

void StoreControls(Record &record, const FieldControls &table)
{
    for (const auto &[field, control] : table) {
        if (auto b = qobject_cast<const QCheckBox *>(control))
            record.setSiNo(field, b->isChecked());
        else
            record.setText(field, ControlText(control));
    }
}

void LoadControls(const Record &record, const FieldControls &table)
{
    for (const auto &[field, control] : table)
        SetControlText(control, record.text(field));
}

void ClearControls(const FieldControls &table)
{
    for (const auto &[field, control] : table) {
        // A check box is cleared directly, because an empty text given to SetControlText would
        // keep the box as it is.
        if (auto b = qobject_cast<QCheckBox *>(control))
            b->setChecked(false);
        else
            SetControlText(control, QString());
    }
}

QWidget *FieldControl(const FieldControls &table, const QString &field)
{
    // A linear search in table order; when a name appears twice, the first entry wins.
    for (const auto &[name, control] : table)
        if (name == field)
            return control;
    return nullptr;
}

QString FieldText(const FieldControls &table, const QString &field)
{
    const QWidget *control = FieldControl(table, field);
    return control ? ControlText(control) : QString();
}
