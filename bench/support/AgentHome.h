#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace murivista::bench {

// A home for a real agent run: one folder with `pictures` in order, all in
// `style`, with their thumbnails; shown in library order, no sound, no
// timer, previews in the menu. The picture before the first is current, so
// the next change (or the start-up change) shows the first.
void WriteAgentHome(const QString& home, const QStringList& pictures, qint16 style,
                    bool changeOnStartup);

} // namespace murivista::bench
