/*
 * Reads FlatBuffers tables by field number alone, without generated classes. Root finds the first
 * table, and Child and Children lead from it to nested ones, which share its verifier. A read
 * first has the verifier check the bytes that it will touch and only then follows them, so a
 * damaged offset ends in an exception. Lists of numbers are copied out, while tables stay pointers
 * into the file.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <flatbuffers/flatbuffers.h>

namespace trellis::platform {

// A table of a FlatBuffers file, read by field number. Every read is checked against the file's bounds
// and throws std::runtime_error if it leaves them. The verifier and the bytes must outlive the table.
class FlatTable {
public:
    FlatTable(const std::uint8_t* start, flatbuffers::Verifier& verifier)
        : table_(reinterpret_cast<const flatbuffers::Table*>(start)), verifier_(&verifier) {
        // EndTable takes back the nesting level that VerifyTableStart counts, as tables are
        // checked one by one here and not inside their parents.
        Check(table_->VerifyTableStart(verifier) && verifier.EndTable());
    }

    static FlatTable Root(const std::uint8_t* file, flatbuffers::Verifier& verifier) {
        const flatbuffers::uoffset_t offset = verifier.VerifyOffset(0);
        // The verifier gives offset 0 for a root that lies outside the file.
        Check(offset != 0);
        return {file + offset, verifier};
    }

    template <class T>
    T Scalar(int field, T absent = 0) const {
        Check(table_->VerifyField<T>(*verifier_, Slot(field), sizeof(T)));
        return table_->GetField<T>(Slot(field), absent);
    }

    // Empty when the field is absent.
    template <class T>
    std::vector<T> List(int field) const {
        const auto* list = Pointer<flatbuffers::Vector<T>>(field);
        // An absent list is null, which the verifier accepts.
        Check(verifier_->VerifyVector(list));
        return list ? std::vector<T>(list->data(), list->data() + list->size()) : std::vector<T>();
    }

    std::optional<FlatTable> Child(int field) const {
        const auto* child = Pointer<std::uint8_t>(field);
        return child ? std::optional(FlatTable(child, *verifier_)) : std::nullopt;
    }

    std::vector<FlatTable> Children(int field) const {
        const auto* list = Pointer<flatbuffers::Vector<flatbuffers::Offset<std::uint8_t>>>(field);
        Check(verifier_->VerifyVector(list));
        std::vector<FlatTable> children;
        for (flatbuffers::uoffset_t i = 0; list && i < list->size(); ++i)
            children.emplace_back(list->Get(i), *verifier_);
        return children;
    }

private:
    static flatbuffers::voffset_t Slot(int field) {
        // Field 0 has its entry at byte 4 of the vtable, field 1 at byte 6, and so on.
        return flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(field));
    }

    static void Check(bool inBounds) {
        if (!inBounds) throw std::runtime_error("it is cut short or damaged");
    }

    template <class T>
    const T* Pointer(int field) const {
        Check(table_->VerifyOffset(*verifier_, Slot(field)));
        return table_->GetPointer<const T*>(Slot(field));
    }

    const flatbuffers::Table* table_;
    flatbuffers::Verifier* verifier_;
};

}  // namespace trellis::platform
