#pragma once
// Tells screen readers of something that happened away from the focus, such as a profile
// deleted or loaded: they speak a notification that appears.

#include <QString>
#include <QWidget>

namespace vantrosel {

// Announces `text` as a notification of `window`. Costs nothing while no screen reader is
// active.
void Announce(QWidget* window, const QString& text);

}  // namespace vantrosel
