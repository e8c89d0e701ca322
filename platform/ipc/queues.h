// Queues.
#pragma once

#include "platform/ipc/object_table.h"

namespace ipc {

// When the owner leaves, the name and the elements go, and the other handles are good only for
// closing. Needs the table's lock, and commits.
void LeaveQueue(Object& queue, PID process);

} // namespace ipc
