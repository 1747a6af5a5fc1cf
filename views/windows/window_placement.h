// Where the pick lists of the room and teacher forms open: at the place their
// form gives, moved back onto its screen when that place lies off it.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace korvella {

QPoint Место_на_экране(const QWidget* форма, QPoint где, QSize размер);

}  // namespace korvella
