// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace tavrelin {

// The bytes of the embedded raw-data resource called `name`, compared without regard to case,
// or nothing when the program holds no such resource. The bytes are not copied.
std::optional<QByteArray> findResource(QStringView name);

} // namespace tavrelin
