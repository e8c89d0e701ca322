#include "platform/loader/signatures.h"

namespace {

#define SIGNATURE(library, ordinal, form, argumentBytes, removedBytes, failure, name, label)       \
    {#library, name, failure, ordinal, removedBytes, form == 16},

constexpr Signature Signatures[] = {
#include "signature_files.inc"
    {}, // an array may not be empty
};

} // namespace

std::span<const Signature> AllSignatures() {
    return {Signatures, std::size(Signatures) - 1};
}
