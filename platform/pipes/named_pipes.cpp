// Named pipes. An instance is a host socket: a stream for a byte pipe, and for a message pipe a
// socket of sequenced packets, so that each write stays one message.
//
// A server that listens binds its instance's socket. The client that connects first removes the
// socket's name, which makes the instance its own, and says so with one byte; any other client
// that came in the same moment finds the name gone and looks further. The server takes the
// connection when it next uses the handle, so a client never waits for it to open.
#include "platform/pipes/named_pipes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "os2/files.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/files/host_errors.h"
#include "platform/files/sharing.h"
#include "platform/ipc/events.h"
#include "platform/ipc/objects.h"
#include "platform/ipc/ram_semaphores.h"
#include "platform/ipc/system_semaphores.h"
#include "platform/pipes/pipe_names.h"

using namespace pipes;

// Runs both ends of named pipes over Unix domain sockets. Each open end is a NamedPipe attached to
// an OpenFile, whose descriptor carries the data. Processes meet in a place opened by the pipe's
// key, which holds a record of the settings, a socket name for each listening slot and the
// semaphores to post. Connect starts to listen, OpenNamedPipe claims a socket name, and Attend
// moves the accepted connection onto the server's descriptor. Reads, writes and peeks by a server
// run Attend first, so a new client is noticed there. After Disconnect, the server needs another
// Connect for its next client.
struct NamedPipe {
    NamedPipe() = default;
    // The destructor closes the listener and the place and clears the slot's semaphore, so a copy
    // would do all that while the first object was still in use.
    NamedPipe(const NamedPipe&) = delete;
    ~NamedPipe();

    bool isServer = false;
    // The name in the form that PipeName gives it, kept to open the place again in
    // QueryInformation and to pass the pipe on in DescribeNamedPipe.
    std::string key;
    ULONG pipeMode = 0; // the type and instance count that the first instance settled
    ULONG state = 0;    // NP_NOWAIT and NP_READMODE_MESSAGE, as this end has them
    Place place;        // a server's record descriptor holds the instance's slot
    // Below 0 there is no slot: PostOtherEnd then does nothing and SetSemaphore fails.
    int slot = -1;
    LHANDLE semaphore = 0; // posted when the other end writes, reads or goes
    ULONG semaphoreKey = 0;
    // Open only while a server waits for a client. Attend closes it when it takes a connection, so
    // it is never open while isConnected is true.
    int listener = -1;
    // Kept for servers only. A client is connected from the start and leaves this false, so code
    // that handles both ends must look at isServer as well.
    bool isConnected = false;
    bool isInherited = false; // the slot and the semaphores are the starter's
    // These bytes are older than anything in the socket, so a read must empty this before it
    // touches the descriptor.
    std::string pending;      // what a read left of a message
};

namespace {

// Sent by a client once it has removed the socket's name. Attend takes no connection that does not
// begin with it.
constexpr char Claim = 'C';
// How long Attend gives one accepted connection to send its claim before it drops it and looks at
// the next.
constexpr int ClaimPatienceMilliseconds = 2000;
constexpr int Backlog = 8;
constexpr ULONG DefaultWaitMilliseconds = 50;
constexpr ULONG OpenModeBits = NP_ACCESS_DUPLEX | 1 | NP_NOINHERIT | NP_NOWRITEBEHIND;
constexpr ULONG PipeModeBits =
    NP_UNLIMITED_INSTANCES | NP_READMODE_MESSAGE | NP_TYPE_MESSAGE | NP_NOWAIT;
// What each end may change for itself. The type and the instance count are the same for both ends
// and stay as created.
constexpr ULONG StateBits = NP_NOWAIT | NP_READMODE_MESSAGE;

bool IsMessageType(const NamedPipe& pipe) {
    return pipe.pipeMode & NP_TYPE_MESSAGE;
}

// Both ends must arrive at the same type, or connect fails. They do, because the server copies its
// mode from the record that the client reads.
int SocketType(ULONG pipeMode) {
    return pipeMode & NP_TYPE_MESSAGE ? SOCK_SEQPACKET : SOCK_STREAM;
}

// The count sits in the bits of NP_UNLIMITED_INSTANCES, and all of them set means no limit of the
// program's own. A field of 3 gives 3 slots; a full field gives MostInstances.
ULONG InstanceLimit(ULONG pipeMode) {
    const ULONG count = pipeMode & NP_UNLIMITED_INSTANCES;
    return count == NP_UNLIMITED_INSTANCES ? MostInstances : count;
}

End OtherEnd(const NamedPipe& pipe) {
    return pipe.isServer ? End::Client : End::Server;
}

// Reads the semaphore that the opposite end left in the slot and wakes whoever waits on it. The
// handle may be of either kind, so an event is tried first and then a 16-bit system semaphore, for
// which clearing is what releases the waiters. A handle that is neither is passed over.
void PostOtherEnd(const NamedPipe& pipe) {
    if (pipe.slot < 0)
        return;
    const LHANDLE semaphore = ReadSemaphore(pipe.place, pipe.slot, OtherEnd(pipe));
    if (!semaphore)
        return;
    // Held over both the lookup and the post, so that the object found is still there when it is
    // posted.
    const ipc::TableLock lock;
    if (ipc::Object* const event = ipc::FindObject(semaphore, ipc::Kind::Event))
        ipc::PostEvent(*event);
    else if (ipc::Object* const system = ipc::FindObject(semaphore, ipc::Kind::Semaphore16))
        ipc::ClearSemaphore16(system->semaphore16);
}

// On success the caller holds a reference of its own, so the pipe lives through the call even if
// another thread closes the handle meanwhile.
APIRET FindPipe(HPIPE handle, FileReference& file) {
    file = FindFile(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    return file->namedPipe ? NO_ERROR : ERROR_BAD_PIPE;
}

// Connecting and disconnecting are the server's.
APIRET FindServerEnd(HPIPE handle, FileReference& file) {
    if (const APIRET error = FindPipe(handle, file))
        return error;
    return file->namedPipe->isServer ? NO_ERROR : ERROR_BAD_PIPE;
}

// Closing a Unix socket leaves its name in the folder, so the name is removed as well. Otherwise
// HasListener would go on reporting this slot as ready while the server holds it.
void StopListening(NamedPipe& pipe) {
    if (pipe.listener < 0)
        return;
    close(pipe.listener);
    pipe.listener = -1;
    unlinkat(pipe.place.folder, SocketName(pipe.slot).c_str(), 0);
}

// A client that found the name before the socket listened would be refused, and take the pipe
// for busy.
bool Listen(NamedPipe& pipe) {
    // Non-blocking, so that accept4 in Attend returns at once when no client is there. Any waiting
    // is done by poll before it.
    pipe.listener = socket(AF_UNIX, SocketType(pipe.pipeMode) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const std::string unready = UnreadySocketName(pipe.slot);
    unlinkat(pipe.place.folder, unready.c_str(), 0); // left by one that died
    const sockaddr_un address = SocketAddress(pipe.place, unready);
    // The rename also replaces a name that a killed server left in this slot, so that one needs no
    // removal first.
    if (pipe.listener >= 0 &&
        bind(pipe.listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(pipe.listener, Backlog) == 0 &&
        renameat(pipe.place.folder, unready.c_str(), pipe.place.folder,
                 SocketName(pipe.slot).c_str()) == 0)
        return true;
    unlinkat(pipe.place.folder, unready.c_str(), 0);
    // Closes the socket and resets the listener to -1. If socket itself failed there is nothing to
    // close, and this does nothing.
    StopListening(pipe);
    return false;
}

// A time of -1 waits without limit. A signal starts the wait again with the full time, so it can
// last longer than asked. A hang-up or an error counts as ready too, because poll reports those
// unasked; the caller's next call on the descriptor finds out which it was.
bool AwaitReadiness(int descriptor, short events, int milliseconds) {
    pollfd wanted{descriptor, events, 0};
    int count;
    do {
        const BlockingRegion blocking;
        count = poll(&wanted, 1, milliseconds);
    } while (count < 0 && errno == EINTR);
    return count > 0;
}

// Takes the connection of the client that claimed a listening instance, waiting for one if asked.
void Attend(const OpenFile& file, NamedPipe& pipe, bool wait) {
    // Each round deals with one connection. The loop ends when a claim is accepted, when nothing
    // waits and the caller will not wait, or when the listener cannot be renewed.
    while (pipe.listener >= 0 && !pipe.isConnected) {
        if (wait && !AwaitReadiness(pipe.listener, POLLIN, -1))
            return;
        // The connection does not take over the listener's non-blocking mode, so later reads and
        // writes on it wait unless they pass MSG_DONTWAIT.
        const int connection = accept4(pipe.listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (!wait)
                return;
            // The client went away between poll and accept4, so the wait starts again.
            continue;
        }
        char claim = 0;
        // A client that lost the race closes its socket without sending anything; the descriptor
        // then becomes ready, recv returns 0 and the connection is dropped.
        if (AwaitReadiness(connection, POLLIN, ClaimPatienceMilliseconds) &&
            recv(connection, &claim, 1, MSG_DONTWAIT) == 1 && claim == Claim) {
            // The connection takes over the descriptor that the OpenFile already has, so the
            // guest's handle stays the same from client to client. The socket's name needs no
            // removal, as the client that claimed it has done that.
            dup2(connection, file.descriptor);
            close(connection);
            close(pipe.listener);
            pipe.listener = -1;
            pipe.isConnected = true;
            return;
        }
        close(connection);
        // That was a client that came too late; the one that removed the name may wait behind
        // it, or may have died before it could say so.
        if (!AwaitReadiness(pipe.listener, POLLIN, 0) &&
            faccessat(pipe.place.folder, SocketName(pipe.slot).c_str(), F_OK, 0) != 0) {
            // Nobody waits and the name is gone, so no client could reach this listener any more
            // and a new one is made. If Listen fails, the listener is -1 and the loop ends.
            close(pipe.listener);
            pipe.listener = -1;
            Listen(pipe);
        }
    }
}

// Asks without waiting. True does not mean that the pipe is empty: bytes sent before the other end
// left can still be read.
bool HasPeerGone(const OpenFile& file) {
    pollfd wanted{file.descriptor, POLLRDHUP, 0};
    return poll(&wanted, 1, 0) == 1 && (wanted.revents & (POLLHUP | POLLRDHUP));
}

ULONG StateOf(const OpenFile& file, NamedPipe& pipe) {
    if (pipe.isServer) {
        // Takes in a client that has claimed the instance since the last call, so that asking for
        // the state is enough for a polling server to see it connected.
        Attend(file, pipe, false);
        if (!pipe.isConnected)
            return pipe.listener >= 0 ? NP_STATE_LISTENING : NP_STATE_DISCONNECTED;
    }
    return HasPeerGone(file) ? NP_STATE_CLOSING : NP_STATE_CONNECTED;
}

// Tests only whether a server has a client, not whether that client is still there, so what a
// departed client sent can still be read. A client passes at once, and its socket call tells it if
// the server has gone.
APIRET CheckConnected(const OpenFile& file, NamedPipe& pipe) {
    if (pipe.isServer) {
        Attend(file, pipe, false);
        if (!pipe.isConnected)
            return ERROR_PIPE_NOT_CONNECTED;
    }
    return NO_ERROR;
}

// A failure is the host's error number negated.
ssize_t Receive(int descriptor, void* buffer, size_t size, int flags, bool wait) {
    for (;;) {
        ssize_t count;
        if (wait) {
            const BlockingRegion blocking;
            count = recv(descriptor, buffer, size, flags);
        } else {
            // The flag applies to this one call, so the descriptor, which other users may share,
            // keeps its mode. An empty socket gives -EAGAIN.
            count = recv(descriptor, buffer, size, flags | MSG_DONTWAIT);
        }
        if (count >= 0)
            return count;
        if (errno != EINTR)
            return -errno;
    }
}

// Serves what is left in pending first and the socket after that. With a message of 10 bytes and a
// size of 4, three reads give 4, 4 and 2 bytes; in message mode the first two return
// ERROR_MORE_DATA and the last NO_ERROR. At the end of the data `actual` is left alone, so the
// caller sets it to 0 beforehand.
APIRET ReadFromPipe(const OpenFile& file, NamedPipe& pipe, PVOID buffer, ULONG size, ULONG& actual,
                    bool wait) {
    // In byte mode a message that is cut short is nothing special, so the rest simply waits for
    // the next read.
    const APIRET more = pipe.state & NP_READMODE_MESSAGE ? ERROR_MORE_DATA : NO_ERROR;
    if (!pipe.pending.empty()) {
        const ULONG count = std::min<size_t>(size, pipe.pending.size());
        if (!WriteGuest(buffer, pipe.pending.data(), count))
            return ERROR_INVALID_PARAMETER;
        actual = count;
        pipe.pending.erase(0, actual);
        return pipe.pending.empty() ? NO_ERROR : more;
    }
    ssize_t count;
    // A sequenced-packet socket throws away the part of a message that does not fit the buffer, so
    // the length has to be known before the message is taken.
    if (IsMessageType(pipe)) {
        // The length of the next message, which stays where it is.
        count = Receive(file.descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC, wait);
        // Too long for the guest's buffer: the whole message moves into pending, and the call
        // below hands out its first part.
        if (count > ssize_t(size)) {
            pipe.pending.resize(count);
            count = Receive(file.descriptor, pipe.pending.data(), count, 0, false);
            // A failed receive gives a negative count, which must leave pending empty and not
            // filled with zeros.
            pipe.pending.resize(std::max<ssize_t>(count, 0));
            return ReadFromPipe(file, pipe, buffer, size, actual, false);
        }
        // The peek has done any waiting, so this receive does not wait. A peek that failed keeps
        // its error for the tests below.
        if (count >= 0)
            count = Receive(file.descriptor, buffer, size, 0, false);
    } else {
        count = Receive(file.descriptor, buffer, size, 0, wait);
    }
    if (count == -EAGAIN)
        return ERROR_NO_DATA;
    if (count == -ECONNRESET || count == -ENOTCONN)
        return NO_ERROR; // the other end has gone: the end of the data
    if (count < 0)
        return ErrorFromHost(-count);
    actual = count;
    if (count > 0)
        PostOtherEnd(pipe); // there is room now
    return NO_ERROR;
}

// Repeats the send until all is written, if this end waits for room; with NP_NOWAIT one send is
// made. The test stands at the end of the loop, so a size of 0 still makes one send. `written`
// keeps what went through before a failure.
APIRET WriteToPipe(const OpenFile& file, NamedPipe& pipe, PCVOID buffer, ULONG size,
                   size_t& written) {
    const bool wait = !(pipe.state & NP_NOWAIT);
    const auto bytes = static_cast<const char*>(buffer);
    written = 0;
    do {
        ssize_t count;
        {
            const BlockingRegion blocking;
            // Without MSG_NOSIGNAL, writing to an end that has gone would raise SIGPIPE, which by
            // default ends the process. With it the send fails with EPIPE, reported below as a
            // broken pipe.
            count = send(file.descriptor, bytes + written, size - written,
                         MSG_NOSIGNAL | (wait ? 0 : MSG_DONTWAIT));
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return NO_ERROR; // as on OS/2, a pipe without room takes less or nothing
        // EMSGSIZE comes from a message too long for the socket to carry whole; it is refused,
        // because splitting it would make two messages of it.
        if (count < 0)
            return errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN ? ERROR_BROKEN_PIPE
                   : errno == EMSGSIZE ? ERROR_NOT_ENOUGH_MEMORY
                                       : ErrorFromHost();
        written += count;
    } while (written < size && wait);
    PostOtherEnd(pipe);
    return NO_ERROR;
}

// Inbound and outbound are meant as the server sees them, so an inbound pipe gives the server a
// handle that only reads. OpenNamedPipe holds the client to the opposite.
ULONG AccessOf(ULONG openMode) {
    switch (openMode & OPEN_ACCESS_READWRITE) {
    case NP_ACCESS_INBOUND:
        return OPEN_ACCESS_READONLY;
    case NP_ACCESS_OUTBOUND:
        return OPEN_ACCESS_WRITEONLY;
    default:
        return OPEN_ACCESS_READWRITE;
    }
}

// Makes one instance that does not listen yet; until Connect, a client that opens the name finds
// it busy. The first instance writes the record and later ones follow it: if the first allowed 2
// instances, a call that asks for 5 is still held to 2. Only the wait and read modes come from
// each call's own arguments.
APIRET CreatePipe(PCSZ guestName, HFILE& handle, ULONG openMode, ULONG pipeMode, ULONG outSize,
                  ULONG inSize, ULONG timeout) {
    std::string name;
    if (!ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    const std::string key = PipeName(name.c_str());
    if (key.empty())
        return ERROR_PATH_NOT_FOUND;
    const bool readsMessages = pipeMode & NP_READMODE_MESSAGE;
    // Besides unknown bits, this refuses an instance count of 0 and message reading on a byte
    // pipe, which keeps no message boundaries.
    if ((openMode & ~OpenModeBits) || (openMode & OPEN_ACCESS_READWRITE) > NP_ACCESS_DUPLEX ||
        (pipeMode & ~PipeModeBits) || !(pipeMode & NP_UNLIMITED_INSTANCES) ||
        (readsMessages && !(pipeMode & NP_TYPE_MESSAGE)))
        return ERROR_INVALID_PARAMETER;
    // Asked before anything is set up in the place, so that a process without a free handle leaves
    // no record and takes no slot.
    if (!HasFreeHandle())
        return ERROR_TOO_MANY_OPEN_FILES;

    auto pipe = std::make_shared<NamedPipe>();
    pipe->isServer = true;
    pipe->key = key;
    // A second opening of the same place, used only to ask whether a living record exists and
    // closed once the slot is claimed.
    Place probe;
    if (!OpenPlace(key, true, pipe->place) || !OpenPlace(key, false, probe))
        return ERROR_OUT_OF_STRUCTURES;
    // The lock spans reading the record, writing it and claiming a slot. Without it, two servers
    // starting together could both take themselves for the first and write different settings.
    LockCreation(pipe->place, true);
    Record record{openMode, pipeMode, outSize, inSize, timeout, {}};
    if (!ReadLivingRecord(probe, record)) {
        // The copy stops one byte short of the field, which leaves room for the terminator; a
        // longer name is cut.
        std::strncpy(record.name, name.c_str(), sizeof record.name - 1);
        WriteRecord(pipe->place, record);
    }
    pipe->slot = ClaimSlot(pipe->place, InstanceLimit(record.pipeMode));
    LockCreation(pipe->place, false);
    ClosePlace(probe);
    if (pipe->slot < 0)
        return ERROR_PIPE_BUSY;
    for (const End end : {End::Server, End::Client}) // what an earlier instance left
        WriteSemaphore(pipe->place, pipe->slot, end, 0);

    pipe->pipeMode = record.pipeMode & (NP_TYPE_MESSAGE | NP_UNLIMITED_INSTANCES);
    pipe->state = pipeMode & StateBits;
    // Gives the file a descriptor before there is any client. Attend later puts the connection in
    // its place under the same number.
    const int placeholder = socket(AF_UNIX, SocketType(pipe->pipeMode) | SOCK_CLOEXEC, 0);
    if (placeholder < 0)
        return ERROR_TOO_MANY_OPEN_FILES;
    const ULONG mode = AccessOf(openMode) | OPEN_SHARE_DENYNONE | (openMode & NP_NOINHERIT);
    auto file = std::make_shared<OpenFile>(placeholder, mode);
    file->namedPipe = std::move(pipe);
    return AddHandle(std::move(file), mode, handle);
}

// Starts listening if need be, then takes a client. With NP_NOWAIT it returns
// ERROR_PIPE_NOT_CONNECTED while no client has come; the listener stays open, so a later call only
// looks again.
APIRET Connect(HPIPE handle) {
    FileReference file;
    if (const APIRET error = FindServerEnd(handle, file))
        return error;
    NamedPipe& pipe = *file->namedPipe;
    // A client that has left is not replaced here: the server gets ERROR_BROKEN_PIPE until it
    // calls Disconnect.
    if (pipe.isConnected)
        return HasPeerGone(*file) ? ERROR_BROKEN_PIPE : NO_ERROR;
    if (pipe.isInherited) // its starter listens, if anyone
        return ERROR_PIPE_NOT_CONNECTED;
    if (pipe.listener < 0 && !Listen(pipe))
        return ERROR_OUT_OF_STRUCTURES;
    Attend(*file, pipe, !(pipe.state & NP_NOWAIT));
    return pipe.isConnected ? NO_ERROR : ERROR_PIPE_NOT_CONNECTED;
}

// Frees the instance for another client without listening for one. A server that has no client
// only stops listening, and that succeeds too.
APIRET Disconnect(HPIPE handle) {
    FileReference file;
    if (const APIRET error = FindServerEnd(handle, file))
        return error;
    NamedPipe& pipe = *file->namedPipe;
    StopListening(pipe);
    if (pipe.isConnected) {
        // Putting an unconnected socket on the descriptor lets go of the client while the handle
        // keeps a valid descriptor.
        const int fresh = socket(AF_UNIX, SocketType(pipe.pipeMode) | SOCK_CLOEXEC, 0);
        if (fresh >= 0) {
            dup2(fresh, file->descriptor);
            close(fresh);
        }
        pipe.isConnected = false;
        // The post comes first because it reads the client's semaphore from the slot. The next
        // line clears it, so that the next client does not start with its predecessor's.
        PostOtherEnd(pipe);
        WriteSemaphore(pipe.place, pipe.slot, End::Client, 0);
    }
    // The rest of the old client's message must not reach the next client.
    pipe.pending.clear();
    return NO_ERROR;
}

// Reports the state, the amounts waiting and a copy of the next bytes, and removes nothing. UInt
// is the width of the caller's counters, so the 16-bit call has only two bytes written for each.
template <class UInt>
APIRET Peek(HPIPE handle, PVOID buffer, ULONG size, UInt* actual, AVAILDATA* available,
            UInt* state) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    // Only to grow a stack that the buffer reaches into: the host's peek reports a fault itself.
    if (!IsWritable(buffer, size))
        return ERROR_INVALID_PARAMETER;
    NamedPipe& pipe = *file->namedPipe;
    const UInt now = StateOf(*file, pipe);
    UInt count = 0;
    AVAILDATA waiting{};
    const auto answer = [&] {
        return WriteGuest(state, now) && WriteGuest(actual, count) && WriteGuest(available, waiting)
                   ? NO_ERROR
                   : ERROR_INVALID_PARAMETER;
    };
    // Without a connection there is nothing to count: the state goes out with zero amounts, and
    // that is a success.
    if (now != NP_STATE_CONNECTED && now != NP_STATE_CLOSING)
        return answer();
    int queued = 0;
    ioctl(file->descriptor, FIONREAD, &queued);
    ssize_t next = 0;
    // Pending bytes come first and are not joined with the socket's, so a peek shows no more than
    // the rest of the current message.
    if (!pipe.pending.empty()) {
        count = std::min<size_t>(size, pipe.pending.size());
        if (!WriteGuest(buffer, pipe.pending.data(), count))
            return ERROR_INVALID_PARAMETER;
        next = pipe.pending.size();
    } else if (queued > 0) {
        const ssize_t peeked = Receive(file->descriptor, buffer, size, MSG_PEEK, false);
        if (peeked == -EFAULT)
            return ERROR_INVALID_PARAMETER;
        count = std::max<ssize_t>(peeked, 0);
        next = IsMessageType(pipe)
                   ? Receive(file->descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC, false)
                   : 0;
    }
    waiting.cbpipe = std::min<size_t>(pipe.pending.size() + queued, 0xFFFF);
    // The length of the next message, or what is left of it. With 6 bytes pending and 20 more in
    // the socket, cbpipe is 26 and cbmessage 6; a byte pipe reports 0 here.
    waiting.cbmessage = IsMessageType(pipe) ? std::clamp<ssize_t>(next, 0, 0xFFFF) : 0;
    return answer();
}

// Puts together this end's own modes, the type and count from creation, and which end it is.
// Whether a client is connected plays no part, so Attend is not needed.
template <class UInt>
APIRET QueryState(HPIPE handle, UInt* state) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    const NamedPipe& pipe = *file->namedPipe;
    const UInt now = pipe.state | pipe.pipeMode | (pipe.isServer ? NP_END_SERVER : NP_END_CLIENT);
    return WriteGuest(state, now) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET SetState(HPIPE handle, ULONG state) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    NamedPipe& pipe = *file->namedPipe;
    if ((state & ~StateBits) || ((state & NP_READMODE_MESSAGE) && !IsMessageType(pipe)))
        return ERROR_INVALID_PARAMETER;
    // Replaces both modes at once: a bit that the caller leaves out is switched off.
    pipe.state = state;
    return NO_ERROR;
}

APIRET QueryInformation(HPIPE handle, ULONG level, PVOID buffer, ULONG size) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    if (level != PipeInfoLevel)
        return ERROR_INVALID_LEVEL;
    // Buffer sizes and the original name are kept only in the record, so the place is opened again
    // for this call.
    Place place;
    Record record{};
    if (!OpenPlace(file->namedPipe->key, false, place) || !ReadLivingRecord(place, record)) {
        ClosePlace(place);
        return ERROR_BROKEN_PIPE;
    }
    const size_t nameLength = std::strlen(record.name);
    // The answer is built whole and then cut to the caller's size. A short buffer gets as much as
    // fits, together with ERROR_BUFFER_OVERFLOW.
    std::string bytes(offsetof(PIPEINFO, szName) + nameLength + 1, '\0');
    PIPEINFO information{USHORT(std::min<ULONG>(record.outSize, 0xFFFF)),
                         USHORT(std::min<ULONG>(record.inSize, 0xFFFF)),
                         UCHAR(record.pipeMode & NP_UNLIMITED_INSTANCES),
                         UCHAR(CountInstances(place)),
                         UCHAR(nameLength),
                         {}};
    ClosePlace(place);
    // Only the fields before szName come from the structure. The name goes in at its offset, and
    // the zero that the string was filled with ends it.
    std::memcpy(bytes.data(), &information, offsetof(PIPEINFO, szName));
    std::memcpy(bytes.data() + offsetof(PIPEINFO, szName), record.name, nameLength);
    if (!WriteGuest(buffer, bytes.data(), std::min<size_t>(size, bytes.size())))
        return ERROR_INVALID_PARAMETER;
    return size < bytes.size() ? ERROR_BUFFER_OVERFLOW : NO_ERROR;
}

// Writes one message and reads the answer. The read waits even if this end has NP_NOWAIT, since
// the answer can hardly be there already.
APIRET Transact(const OpenFile& file, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                ULONG& actual) {
    NamedPipe& pipe = *file.namedPipe;
    if (!IsMessageType(pipe) || !(pipe.state & NP_READMODE_MESSAGE) || !file.AllowsReading() ||
        !file.AllowsWriting())
        return ERROR_BAD_FORMAT;
    if (const APIRET error = CheckConnected(file, pipe))
        return error;
    int queued = 0;
    ioctl(file.descriptor, FIONREAD, &queued);
    // Anything that already waits would be taken for the answer, so the exchange is refused before
    // a byte is written.
    if (queued > 0 || !pipe.pending.empty())
        return ERROR_PIPE_BUSY;
    size_t written = 0;
    if (const APIRET error = WriteToPipe(file, pipe, output, outputSize, written))
        return error;
    return ReadFromPipe(file, pipe, input, inputSize, actual, true);
}

template <class UInt>
APIRET TransactHandle(HPIPE handle, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                      UInt* actual) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    // The pipe's host calls read and write the buffers; these checks grow a stack for them.
    if (!IsReadable(output, outputSize) || !IsWritable(input, inputSize) ||
        !WriteGuest(actual, UInt(0)))
        return ERROR_INVALID_PARAMETER;
    ULONG count = 0;
    const APIRET result = Transact(*file, output, outputSize, input, inputSize, count);
    // The count is written on failure as well. With ERROR_MORE_DATA it tells how much of the
    // answer is in the buffer; the rest is left for the next read.
    return WriteGuest(actual, UInt(count)) ? result : ERROR_INVALID_PARAMETER;
}

// The other end posts the semaphore, so it has to be one that every process reaches.
APIRET CheckEvent(LHANDLE semaphore) {
    const ipc::TableLock lock;
    if (!ipc::FindOpen(semaphore, ipc::Kind::Event))
        return ERROR_SEM_NOT_FOUND;
    return semaphore & ipc::SharedHandleBit ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// A 16-bit program names a system semaphore, which the pipe keeps by the full handle of its
// object, as it keeps an event: the kind of the object tells the two apart.
APIRET FullHandleOf(HSEM16 semaphore, LHANDLE& full) {
    if (ipc::IsRamSemaphore(semaphore))
        return ERROR_INVALID_PARAMETER; // the other end could not clear it
    const ipc::TableLock lock;
    const ipc::Object* const object = ipc::FindOpenSemaphore16(semaphore);
    if (!object)
        return ERROR_SEM_NOT_FOUND;
    full = object->handle;
    return NO_ERROR;
}

// Takes a semaphore that has been checked, or none.
APIRET SetSemaphore(HPIPE handle, LHANDLE semaphore, ULONG key) {
    FileReference file;
    if (const APIRET error = FindPipe(handle, file))
        return error;
    NamedPipe& pipe = *file->namedPipe;
    // Only an inherited pipe whose place could not be opened is without a slot.
    if (pipe.slot < 0)
        return ERROR_BROKEN_PIPE;
    pipe.semaphore = semaphore;
    pipe.semaphoreKey = key;
    // Kept twice: in the object, where QuerySemaphoreState looks for it, and in the slot, where
    // the other end's PostOtherEnd reads it. A semaphore of 0 clears both.
    WriteSemaphore(pipe.place, pipe.slot, pipe.isServer ? End::Server : End::Client, semaphore);
    return NO_ERROR;
}

// A record for each pipe of this process that has the semaphore: what it has to read, whether the
// other end has gone, what room it has to write. The last record says that there are no more.
// Takes a semaphore that has been checked.
APIRET QuerySemaphoreState(LHANDLE semaphore, PIPESEMSTATE* states, ULONG size) {
    std::vector<PIPESEMSTATE> records;
    for (const FileReference& file : AllOpenFiles()) {
        NamedPipe* const pipe = file->namedPipe.get();
        if (!pipe || pipe->semaphore != semaphore)
            continue;
        const USHORT key = pipe->semaphoreKey;
        // This may take a client that has just claimed the instance, so a new connection shows up
        // in the same answer.
        const ULONG state = StateOf(*file, *pipe);
        if (state != NP_STATE_CONNECTED && state != NP_STATE_CLOSING)
            continue;
        int queued = 0, unsent = 0, room = 0;
        socklen_t length = sizeof room;
        ioctl(file->descriptor, FIONREAD, &queued);
        // What an earlier read left over counts as waiting too, though the socket no longer has
        // it.
        queued += pipe->pending.size();
        if (queued > 0)
            records.push_back({NPSS_RDATA, 0, key, USHORT(std::min(queued, 0xFFFF))});
        // Data and closing can both be reported for one pipe: if the other end left with 30 bytes
        // unread, the records are NPSS_RDATA with 30, then NPSS_CLOSE. Room to write is of no use
        // by then, so it is reported only for a pipe that is still connected.
        if (state == NP_STATE_CLOSING) {
            records.push_back({NPSS_CLOSE, 0, key, 0});
        } else if (file->AllowsWriting() &&
                   getsockopt(file->descriptor, SOL_SOCKET, SO_SNDBUF, &room, &length) == 0 &&
                   ioctl(file->descriptor, TIOCOUTQ, &unsent) == 0 && room > unsent) {
            records.push_back({NPSS_WSPACE, 0, key, USHORT(std::min(room - unsent, 0xFFFF))});
        }
    }
    records.push_back({NPSS_EOI, 0, 0, 0});
    // Only whole records are copied. The closing record is the first to be lost in a short buffer,
    // and ERROR_BUFFER_OVERFLOW then says that the list is cut.
    const size_t fits = std::min<size_t>(records.size(), size / sizeof(PIPESEMSTATE));
    if (!WriteGuest(states, records.data(), fits * sizeof(PIPESEMSTATE)))
        return ERROR_INVALID_PARAMETER;
    return fits < records.size() ? ERROR_BUFFER_OVERFLOW : NO_ERROR;
}

// Looks without claiming anything, so another client may take the instance before the caller opens
// it.
bool HasListener(const Place& place, ULONG limit) {
    for (ULONG slot = 0; slot < limit; ++slot)
        // The socket of an instance that was killed as it listened stays behind.
        if (faccessat(place.folder, SocketName(slot).c_str(), F_OK, 0) == 0 &&
            IsSlotTaken(place, slot))
            return true;
    return false;
}

// With `claim`, opens the instance that it finds, and waits on when another client was quicker.
APIRET WaitForInstance(const std::string& name, ULONG timeout, FileReference* claim = nullptr) {
    const std::string key = PipeName(name.c_str());
    Place place;
    Record record;
    if (key.empty() || !OpenPlace(key, false, place) || !ReadLivingRecord(place, record)) {
        ClosePlace(place);
        return ERROR_BAD_PIPE;
    }
    // The default is what the pipe's creator asked for, and 50 milliseconds if that was 0.
    if (timeout == NP_DEFAULT_WAIT)
        timeout = record.timeout ? record.timeout : DefaultWaitMilliseconds;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout);
    constexpr useconds_t PollMicroseconds = 5000;
    APIRET result = ERROR_SEM_TIMEOUT;
    // An indefinite wait never consults the deadline, so the value computed for it does not
    // matter.
    while (timeout == NP_INDEFINITE_WAIT || Clock::now() < deadline) {
        if (HasListener(place, InstanceLimit(record.pipeMode))) {
            result = claim ? OpenNamedPipe(name.c_str(),
                                           OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, *claim)
                           : NO_ERROR;
            // Success ends the wait, and so does an error that more waiting would not cure. Busy
            // means that another client was quicker.
            if (result != ERROR_PIPE_BUSY)
                break;
            // Put back, so that running out of time later is reported as a timeout and not as a
            // busy pipe.
            result = ERROR_SEM_TIMEOUT;
        }
        const BlockingRegion blocking;
        usleep(PollMicroseconds);
    }
    ClosePlace(place);
    return result;
}

// Opens the pipe, makes one exchange and lets the pipe go. The file never gets a handle: the local
// reference is the one that holds it, and it ends on return.
template <class UInt>
APIRET Call(PCSZ guestName, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
            UInt* actual, ULONG timeout) {
    std::string name;
    if (!ReadGuestString(guestName, name) || !IsReadable(output, outputSize) ||
        !IsWritable(input, inputSize) || !WriteGuest(actual, UInt(0)))
        return ERROR_INVALID_PARAMETER;
    FileReference file;
    APIRET result = OpenNamedPipe(name.c_str(), OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, file);
    // The first attempt is made without waiting, so the timeout matters only if every instance is
    // busy.
    if (result == ERROR_PIPE_BUSY)
        result = WaitForInstance(name, timeout, &file);
    if (result != NO_ERROR)
        return result;
    if (!IsMessageType(*file->namedPipe))
        return ERROR_BAD_FORMAT;
    // A new client end reads bytes, and Transact insists on message mode. The assignment also
    // leaves NP_NOWAIT off, so the request waits for room.
    file->namedPipe->state = NP_READMODE_MESSAGE;
    ULONG count = 0;
    result = Transact(*file, output, outputSize, input, inputSize, count);
    return WriteGuest(actual, UInt(count)) ? result : ERROR_INVALID_PARAMETER;
}

} // namespace

NamedPipe::~NamedPipe() {
    // The order counts: removing the listener's name and clearing the semaphore both go through
    // the place, so it is closed last.
    StopListening(*this);
    if (place.record >= 0 && slot >= 0 && !isInherited) {
        // Tells the other end that this one is going. A server without a client has nobody to
        // tell.
        if (isConnected || !isServer)
            PostOtherEnd(*this);
        WriteSemaphore(place, slot, isServer ? End::Server : End::Client, 0);
    }
    ClosePlace(place);
}

bool IsPipeName(PCSZ name) {
    return !PipeName(name).empty() ||
           (std::strlen(name) >= 6 && (name[0] == '\\' || name[0] == '/') &&
            strncasecmp(name + 1, "PIPE", 4) == 0 && (name[5] == '\\' || name[5] == '/'));
}

// Tries the slots in order and takes the first whose socket name it can remove. If none can be
// had, the answer is ERROR_PIPE_BUSY, on which WaitForInstance goes on waiting.
APIRET OpenNamedPipe(PCSZ name, ULONG mode, FileReference& file) {
    const std::string key = PipeName(name);
    Place place;
    Record record;
    if (key.empty() || !OpenPlace(key, false, place) || !ReadLivingRecord(place, record)) {
        ClosePlace(place);
        return key.empty() ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    }
    const ULONG serverAccess = record.openMode & OPEN_ACCESS_READWRITE;
    const ULONG access = mode & AccessMask;
    // On an inbound pipe the server only reads, so a client may only write: opening it for both
    // reading and writing is refused, opening it for writing alone is not.
    if ((access != OPEN_ACCESS_WRITEONLY && serverAccess == NP_ACCESS_INBOUND) ||
        (access != OPEN_ACCESS_READONLY && serverAccess == NP_ACCESS_OUTBOUND)) {
        ClosePlace(place);
        return ERROR_ACCESS_DENIED;
    }
    const ULONG limit = InstanceLimit(record.pipeMode);
    for (ULONG slot = 0; slot < limit; ++slot) {
        // Non-blocking, so that a listener whose queue is full makes connect fail at once and the
        // next slot gets its turn.
        const int connection =
            socket(AF_UNIX, SocketType(record.pipeMode) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const sockaddr_un address = SocketAddress(place, SocketName(slot));
        // Connecting comes first because it proves that a live server is behind the name. The
        // removal then decides the race, since it succeeds for one client only; the others close
        // their connections and go on.
        if (connection >= 0 &&
            connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            unlinkat(place.folder, SocketName(slot).c_str(), 0) == 0) {
            // Back to blocking mode, so that reads and writes wait unless they ask not to.
            fcntl(connection, F_SETFL, 0);
            // Must go out before any data, because Attend takes the first byte of the connection
            // as the claim.
            send(connection, &Claim, 1, MSG_NOSIGNAL);
            auto pipe = std::make_shared<NamedPipe>();
            pipe->key = key;
            pipe->pipeMode = record.pipeMode & (NP_TYPE_MESSAGE | NP_UNLIMITED_INSTANCES);
            // The pipe takes over the place and closes it in its destructor, so this path has no
            // ClosePlace.
            pipe->place = place; // which holds no lock of a client's
            pipe->slot = slot;
            // Clears what an earlier client may have left, or the server would post a semaphore
            // that this client never set.
            WriteSemaphore(place, slot, End::Client, 0);
            file = std::make_shared<OpenFile>(connection, mode);
            file->namedPipe = std::move(pipe);
            return NO_ERROR;
        }
        if (connection >= 0)
            close(connection);
    }
    ClosePlace(place);
    return ERROR_PIPE_BUSY;
}

// TYPE.STATE.END.SLOT.NAME, the name in hexadecimal; END is 0 for a client, 1 for a server that
// is connected, 2 for one that is not.
std::string DescribeNamedPipe(const NamedPipe& pipe) {
    std::string text = std::to_string(pipe.pipeMode) + '.' + std::to_string(pipe.state) + '.' +
                       (pipe.isServer ? pipe.isConnected ? "1" : "2" : "0") + '.' +
                       std::to_string(pipe.slot) + '.';
    // Two digits for each byte keep dots in the name from being taken for separators: A.B becomes
    // 412E42.
    constexpr char Digits[] = "0123456789ABCDEF";
    for (const unsigned char c : pipe.key)
        text += {Digits[c >> 4], Digits[c & 0xF]};
    return text;
}

// The child holds no lock of the instance: the slot stays its starter's.
std::shared_ptr<NamedPipe> AdoptNamedPipe(std::string_view description) {
    ULONG numbers[4] = {};
    const char* next = description.data();
    const char* const end = description.data() + description.size();
    for (ULONG& number : numbers) {
        const auto [stop, error] = std::from_chars(next, end, number);
        // Something must follow each number, if only its dot; that holds for the slot as well when
        // the name is empty. Otherwise the text is refused with a null pointer.
        if (error != std::errc() || stop == end)
            return nullptr;
        next = stop + 1;
    }
    // The listener, the semaphore and any pending bytes are not passed on. A child's copy of a
    // server that was listening therefore reports itself as disconnected.
    auto pipe = std::make_shared<NamedPipe>();
    const auto [type, state, whichEnd, slot] = numbers;
    pipe->pipeMode = type & (NP_TYPE_MESSAGE | NP_UNLIMITED_INSTANCES);
    pipe->state = state & StateBits;
    pipe->isServer = whichEnd != 0;
    // Of the three values only 1 means connected: 2 is a server without a client, and a client's 0
    // leaves the flag false, as elsewhere.
    pipe->isConnected = whichEnd == 1;
    pipe->isInherited = true;
    // Keeps the slot between 0 and MostInstances - 1, whatever number the text holds.
    pipe->slot = std::min<ULONG>(slot, MostInstances - 1);
    for (; end - next >= 2; next += 2) {
        unsigned byte = 0;
        std::from_chars(next, next + 2, byte, 16);
        pipe->key += char(byte);
    }
    // The pipe still carries data through its socket. Without a slot, though, it posts no
    // semaphore and SetSemaphore refuses it.
    if (!OpenPlace(pipe->key, false, pipe->place))
        pipe->slot = -1;
    return pipe;
}

// This end's own NP_NOWAIT decides whether an empty pipe blocks or gives ERROR_NO_DATA.
APIRET ReadNamedPipe(const OpenFile& file, PVOID buffer, ULONG size, ULONG& actual) {
    NamedPipe& pipe = *file.namedPipe;
    if (const APIRET error = CheckConnected(file, pipe))
        return error;
    return ReadFromPipe(file, pipe, buffer, size, actual, !(pipe.state & NP_NOWAIT));
}

APIRET WriteNamedPipe(const OpenFile& file, PCVOID buffer, ULONG size, size_t& written) {
    NamedPipe& pipe = *file.namedPipe;
    // Set before the check, so that a server without a client reports nothing written.
    written = 0;
    if (const APIRET error = CheckConnected(file, pipe))
        return error;
    return WriteToPipe(file, pipe, buffer, size, written);
}

APIRET DosCreateNPipe(PCSZ name, HPIPE* pipe, ULONG openMode, ULONG pipeMode, ULONG outSize,
                      ULONG inSize, ULONG timeout) {
    // Checked before an instance is made. If the write still fails later, the handle is closed, as
    // the guest would have no way to do it.
    if (!IsWritable(pipe))
        return ERROR_INVALID_PARAMETER;
    HFILE handle;
    const APIRET result = CreatePipe(name, handle, openMode, pipeMode, outSize, inSize, timeout);
    if (result == NO_ERROR && !WriteGuest(pipe, handle)) {
        DosClose(handle);
        return ERROR_INVALID_PARAMETER;
    }
    return result;
}

APIRET DosConnectNPipe(HPIPE pipe) {
    return Connect(pipe);
}

APIRET DosDisConnectNPipe(HPIPE pipe) {
    return Disconnect(pipe);
}

APIRET DosPeekNPipe(HPIPE pipe, PVOID buffer, ULONG size, ULONG* actual, AVAILDATA* available,
                    ULONG* state) {
    return Peek(pipe, buffer, size, actual, available, state);
}

APIRET DosQueryNPHState(HPIPE pipe, ULONG* state) {
    return QueryState(pipe, state);
}

APIRET DosSetNPHState(HPIPE pipe, ULONG state) {
    return SetState(pipe, state);
}

APIRET DosQueryNPipeInfo(HPIPE pipe, ULONG level, PVOID buffer, ULONG size) {
    return QueryInformation(pipe, level, buffer, size);
}

APIRET DosTransactNPipe(HPIPE pipe, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                        ULONG* actual) {
    return TransactHandle(pipe, output, outputSize, input, inputSize, actual);
}

APIRET DosCallNPipe(PCSZ name, PCVOID output, ULONG outputSize, PVOID input, ULONG inputSize,
                    ULONG* actual, ULONG timeout) {
    return Call(name, output, outputSize, input, inputSize, actual, timeout);
}

APIRET DosSetNPipeSem(HPIPE pipe, LHANDLE semaphore, ULONG key) {
    // A semaphore of 0 takes the present one away, so there is nothing to check.
    if (semaphore)
        if (const APIRET error = CheckEvent(semaphore))
            return error;
    return SetSemaphore(pipe, semaphore, key);
}

APIRET DosQueryNPipeSemState(LHANDLE semaphore, PIPESEMSTATE* states, ULONG size) {
    // A semaphore that exists but is not shared passes here. DosSetNPipeSem would have refused it,
    // so no pipe has it and the answer is just the closing record.
    if (const APIRET error = CheckEvent(semaphore); error == ERROR_SEM_NOT_FOUND)
        return error;
    return QuerySemaphoreState(semaphore, states, size);
}

APIRET16 Dos16SetNmPipeSem(USHORT pipe, HSEM16 semaphore, USHORT key) {
    LHANDLE full = 0;
    // A null semaphore leaves `full` at 0, which removes the one that was set.
    if (semaphore.Bits())
        if (const APIRET error = FullHandleOf(semaphore, full))
            return error;
    return SetSemaphore(pipe, full, key);
}

APIRET16 Dos16QNmPipeSemState(HSEM16 semaphore, Far16<PIPESEMSTATE> states, USHORT size) {
    LHANDLE full = 0;
    // Unlike in the setter, a null semaphore is not waved through: a handle of 0 would match the
    // pipes that have no semaphore.
    if (const APIRET error = FullHandleOf(semaphore, full))
        return error;
    return QuerySemaphoreState(full, states.Flat(), size);
}

APIRET DosWaitNPipe(PCSZ name, ULONG timeout) {
    std::string text;
    return ReadGuestString(name, text) ? WaitForInstance(text, timeout) : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16MakeNmPipe(Far16<const char> name, Far16<USHORT> pipe, USHORT openMode,
                         USHORT pipeMode, USHORT outSize, USHORT inSize, ULONG timeout) {
    if (!IsWritable(pipe.Flat()))
        return ERROR_INVALID_PARAMETER;
    HFILE handle;
    const APIRET result =
        CreatePipe(name.Flat(), handle, openMode, pipeMode, outSize, inSize, timeout);
    // Undone as in DosCreateNPipe; the handle is narrowed to the 16 bits that the caller has room
    // for.
    if (result == NO_ERROR && !WriteGuest(pipe.Flat(), USHORT(handle))) {
        DosClose(handle);
        return ERROR_INVALID_PARAMETER;
    }
    return result;
}

APIRET16 Dos16QNmPipeInfo(USHORT pipe, USHORT level, Far16<void> buffer, USHORT size) {
    return QueryInformation(pipe, level, buffer.Flat(), size);
}

APIRET16 Dos16ConnectNmPipe(USHORT pipe) {
    return Connect(pipe);
}

APIRET16 Dos16DisConnectNmPipe(USHORT pipe) {
    return Disconnect(pipe);
}

APIRET16 Dos16QNmPHandState(USHORT pipe, Far16<USHORT> state) {
    return QueryState(pipe, state.Flat());
}

APIRET16 Dos16SetNmPHandState(USHORT pipe, USHORT state) {
    return SetState(pipe, state);
}

APIRET16 Dos16PeekNmPipe(USHORT pipe, Far16<void> buffer, USHORT size, Far16<USHORT> actual,
                         Far16<AVAILDATA> available, Far16<USHORT> state) {
    return Peek(pipe, buffer.Flat(), size, actual.Flat(), available.Flat(), state.Flat());
}

APIRET16 Dos16WaitNmPipe(Far16<const char> name, ULONG timeout) {
    return DosWaitNPipe(name.Flat(), timeout);
}

APIRET16 Dos16TransactNmPipe(USHORT pipe, Pointer16 output, USHORT outputSize, Far16<void> input,
                             USHORT inputSize, Far16<USHORT> actual) {
    return TransactHandle(pipe, output.Flat(), outputSize, input.Flat(), inputSize, actual.Flat());
}

APIRET16 Dos16CallNmPipe(Far16<const char> name, Pointer16 output, USHORT outputSize,
                         Far16<void> input, USHORT inputSize, Far16<USHORT> actual, ULONG timeout) {
    // Once the far pointers are flat, the exchange runs as in DosCallNPipe, except that the count
    // goes back in 16 bits.
    return Call(name.Flat(), output.Flat(), outputSize, input.Flat(), inputSize, actual.Flat(),
                timeout);
}
