// A list of functions to call later. It takes no lock and needs no constructor, so it can be added
// to during static initialisation and walked while other threads are stopped.
#pragma once

#include <atomic>

template <class Hook>
class Hooks {
public:
    struct Node {
        Hook hook;
        Node* older;
    };

    void Add(Hook hook) {
        Node* const node = new Node{hook, newest};
        while (!newest.compare_exchange_weak(node->older, node)) {
        }
    }

    const Node* Newest() const { return newest; }

    // Calls the hooks, the newest first. Each leaves the list only when it has returned.
    void RunOnce() {
        while (Node* node = newest) {
            node->hook();
            newest = node->older;
        }
    }

private:
    std::atomic<Node*> newest{};
};
