#pragma once
// Tells screen readers of something that happened away from the focus, such as a profile
// deleted or loaded: they speak a notification that appears.

#include <QString>
#include <QWidget>

class QListWidget;

namespace vantrosel {

// Announces `text` as a notification of `window`. Costs nothing while no screen reader is
// active.
void Announce(QWidget* window, const QString& text);

// Tells screen readers which entry of the focused list is the current one, once the focus
// events of the moment have gone out: Qt tells them only that the list took the focus, so
// that a list entered by Tab is read without the entry a key would act on, and a list filled
// anew leaves them on an entry that no longer exists. Nothing when the list has no focus.
void TellCurrentEntrySoon(QListWidget* list);

}  // namespace vantrosel
