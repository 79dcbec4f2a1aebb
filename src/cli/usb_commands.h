#pragma once

#include <QStringList>

// tessaro-cli usb-list and usb-rule: which USB cutters are there, whether they can be opened,
// and the udev rule that lets the user's group open one.
int usbListCommand(const QStringList &args);
int usbRuleCommand(const QStringList &args);
