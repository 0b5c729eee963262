#pragma once

/// How many descriptors the server may use for its clients, from the limit
/// of open files the process really has. A server that lets its clients take
/// every descriptor locks everyone out: the log, PAM, the event descriptors
/// of its pages and the link to the installer need some, and a client that
/// cannot be accepted waits in the listen queue however idle the ones held
/// are. So a reserve stays free, and a client that would take a descriptor
/// of it makes the server close the connection that has waited longest.

/// Raises the process's soft limit of open files towards its hard limit
/// (up to kWantedDescriptors), as a server started with the usual limit of
/// 1,024 would otherwise run out of them long before it runs out of memory.
void raiseDescriptorLimit();

/// The descriptors a server would like: no more connections than this are
/// held at once, whatever the limit allows (each holds buffers of its own).
const int kWantedDescriptors = 4096;

/// The first descriptor number an accepted client may not have: the lower of
/// the soft limit now and kWantedDescriptors, less the reserve. Descriptors
/// are handed out lowest first, so a client socket at or above it means that
/// fewer than the reserve are free.
int clientDescriptorCeiling();
