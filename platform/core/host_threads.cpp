#include "platform/core/host_threads.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

#include "platform/core/address_space.h"
#include "platform/core/tiles.h"

// The gates tell a good GS by this table, and search it when guest code has changed GS.
extern "C" {
pid_t HostThreadOfTile[TiledLimit / TileSize];
}

namespace {

// Enough for opening a display and loading fonts; only what is touched costs memory.
constexpr size_t HostStackSize = 1 << 20;

SEL libcSelector;
std::mutex descriptorMutex; // for the descriptor behind libcSelector
constinit thread_local ULONG hostStackTop = 0;

SEL ReadGs() {
    SEL selector;
    asm volatile("movw %%gs, %0" : "=r"(selector));
    return selector;
}

void LoadGs(SEL selector) {
    asm volatile("movw %0, %%gs" : : "r"(selector) : "memory");
}

sigset_t BlockAllSignals() {
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    return previous;
}

// Goes back to the selector that the C library chose.
void LoadLibcSelector() {
    user_desc descriptor = FlatDescriptor(libcSelector >> 3, AddressOf(__builtin_thread_pointer()));
    syscall(SYS_set_thread_area, &descriptor);
    LoadGs(libcSelector);
}

} // namespace

// The C library derives the new thread's descriptor from GS. This takes the place of its function
// for the whole process, since the libraries of the window system may start threads too.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument) noexcept {
    static const auto create =
        reinterpret_cast<decltype(&pthread_create)>(dlsym(RTLD_NEXT, "pthread_create"));

    const sigset_t mask = BlockAllSignals();
    const SEL own = ReadGs();
    const bool isAdopted = IsTileSelector(own);
    std::unique_lock lock(descriptorMutex);
    if (isAdopted)
        LoadLibcSelector();
    const int error = create(thread, attributes, routine, argument);
    if (isAdopted)
        LoadGs(own);
    lock.unlock();
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    return error;
}

bool StartHostThread(void* (*routine)(void*), void* argument) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, HostStackSize);
    pthread_t thread;
    const int error = pthread_create(&thread, &attributes, routine, argument);
    pthread_attr_destroy(&attributes);
    return error == 0;
}

void AdoptHostThread(void* tile, const void* stackTop) {
    if (!libcSelector)
        libcSelector = ReadGs();
    hostStackTop = AddressOf(stackTop);
    RebaseTile(AddressOf(tile), AddressOf(__builtin_thread_pointer()));
    LoadGs(SelectorOf(AddressOf(tile)));
    HostThreadOfTile[AddressOf(tile) / TileSize] = gettid();

    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

void ReleaseHostThread(void* tile) {
    BlockAllSignals();
    HostThreadOfTile[AddressOf(tile) / TileSize] = 0;
    const std::lock_guard lock(descriptorMutex);
    LoadLibcSelector();
}

bool IsOnHostStack(ULONG address, ULONG size) {
    const ULONG here = AddressOf(__builtin_frame_address(0));
    return here >= TiledLimit && address >= here && address < hostStackTop &&
           size <= hostStackTop - address;
}
