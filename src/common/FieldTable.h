#pragma once
// Field tables: which control of a window feeds and shows each field of its record (or each key
// of a settings section). Loading, storing and clearing a window, and reading it for a printed
// page, all go through its table, never through control names typed again.
#include "common/data/Record.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// Texts of edits, labels, combo boxes and memos; check boxes through the "Sì"/"No" flag.
QString ControlText(const QWidget *control);
void SetControlText(QWidget *control, const QString &text);

// A field table: record field name (or settings key) and the control that feeds and shows it.
using FieldControls = std::vector<std::pair<QString, QWidget *>>;
// Stores every control of the table into the record (check boxes as "Sì"/"No").
void StoreControls(Record &record, const FieldControls &table);
// Loads every field into its control, trimmed; a flag that is neither "Sì" nor "No" keeps the box.
void LoadControls(const Record &record, const FieldControls &table);
// Empties every control of the table; check boxes are cleared.
void ClearControls(const FieldControls &table);
// True when every text of the table can be stored (each character has a Windows-1252 byte).
// Otherwise UnstorableCharacterWarning names the first field that cannot be by its control's
// accessible name (the caption the user sees, SetCaptionName; the field's own name only for a
// control that has none), the user is shown that control, and false. showField shows it (a page turned, a
// dialog's command focused); without one, the control takes the focus when it is visible.
bool CheckStorableTexts(const FieldControls &table, const std::function<void(QWidget *)> &showField = {});
// The same over texts that stand for the controls' own: texts[i] for the control of table[i]
// (values kept apart from what the controls show now).
bool CheckStorableTexts(const FieldControls &table, const QStringList &texts,
                        const std::function<void(QWidget *)> &showField = {});
// The control of a field; nullptr when the table has none.
QWidget *FieldControl(const FieldControls &table, const QString &field);
// The text the field's control shows, untrimmed; empty when the table has no such field.
QString FieldText(const FieldControls &table, const QString &field);

// A window that shows its record through a field table; what reads it from outside (a printed
// page) asks it for its table.
class FieldTableWindow
{
public:
    virtual ~FieldTableWindow() = default;
    virtual const FieldControls &fieldTable() const = 0;
};
