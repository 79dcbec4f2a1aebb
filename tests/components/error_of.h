#pragma once

#include <functional>

#include <QString>

#include "components/component_error.h"

// The message of the ComponentError that `operation` throws, or "<no error>".
inline QString ErrorOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const ComponentError &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no error>");
}
