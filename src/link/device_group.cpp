/*
 * Looks up the group that owns a device file and builds the message telling the user to join it.
 */
#include "device_group.h"

#include <QCoreApplication>
#include <QFile>

#include <grp.h>
#include <sys/stat.h>

QString deviceGroup(const QString &path, const QString &otherwise)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return otherwise;
    // A group number with no entry in the group database gives null, and then `otherwise`.
    const struct group *entry = ::getgrgid(status.st_gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : otherwise;
}

QString joinGroupDetail(const QString &path, const QString &otherwise)
{
    // Both %2 markers take the same group name.
    return QCoreApplication::translate("DeviceAccess", "You may not open %1: it belongs to the group %2. Join that "
                                                       "group (sudo adduser \"$USER\" %2) and log in again.")
        .arg(path, deviceGroup(path, otherwise));
}
