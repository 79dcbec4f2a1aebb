#pragma once

#include <functional>

class QObject;

// A handler an owner gives a control, told which control it is about; empty when not set.
using NotifyHandler = std::function<void(QObject *sender)>;
