#pragma once

#include <QString>

// The group that owns the device file at `path` ("dialout" for a serial port, "lp" for a
// printer-class device): the group a user joins to open it. `otherwise` when the system does
// not say.
QString deviceGroup(const QString &path, const QString &otherwise);
// Why the user may not open the device at `path`, and the group to join.
QString joinGroupDetail(const QString &path, const QString &otherwise);
