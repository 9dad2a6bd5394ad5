// Mounts an archive that lies in memory. PhysicsFS has a call for that, but in 3.0 it leaks at every use.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// `name` is both the folder that the archive appears as and what unmounts it. The bytes must outlive the mount.
bool MountMemory(std::string_view archive, const std::string& name);

}  // namespace zv
