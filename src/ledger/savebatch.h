// The batch of one operation that writes several records: it reads every record the operation
// touches before any is written, keeps the changed records in memory, and writes them all or
// none through the record layer's commit (platform/recordcommit.h). Any record type with
// `static R decode(const QByteArray&)` and `QByteArray encode() const` can be held.
#pragma once

#include "platform/recordcommit.h"
#include "platform/recordfile.h"
#include "records/budgetrecords.h"
#include "records/ledgerrecords.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace ledger {

// A save refused before anything was written; the message is for the user.
struct SaveRefused {
    QString message;
};

// Balance records are written after the records they sum up (transactions and their twins),
// so that a file is never ahead of the register it counts.
template <class R> struct WrittenLast : std::false_type {};
template <> struct WrittenLast<rec::BankRec> : std::true_type {};
template <> struct WrittenLast<rec::BudgetRec> : std::true_type {};

// The records one save reads and changes, held until Commit writes each once: the other
// records in the order they were first touched, then the balance records in theirs. Reading a
// record that is not in its file is refused, so nothing is written past a file's end except a
// record appended with Put.
class SaveBatch {
public:
    SaveBatch() = default;
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    static bool InFile(const vb::RecordFile& file, int k) { return k >= 1 && k <= file.count(); }

    // Record k of the file as this save sees it (its own changes included). Throws SaveRefused
    // when k is not a record of the file.
    template <class R> R& Get(vb::RecordFile& file, int k)
    {
        if (Entry* e = find(file, k))
            return As<R>(*e);
        if (!InFile(file, k))
            throw SaveRefused{QStringLiteral("Record %1 of \"%2\" does not exist.").arg(k).arg(FileName(file))};
        return As<R>(add(file, k, R::decode(file.read(k))));
    }
    // Sets record k, which may be one past the file's end (a new record).
    template <class R> void Put(vb::RecordFile& file, int k, const R& r)
    {
        if (Entry* e = find(file, k)) {
            e->held = std::make_unique<Held<R>>(r);
            e->last = WrittenLast<R>::value;
        } else {
            add(file, k, r);
        }
    }
    // The record of that type this save will write at k of the file, or nullptr.
    template <class R> const R* Pending(const vb::RecordFile& file, int k) const
    {
        const Entry* e = find(file, k);
        const auto* held = e ? dynamic_cast<const Held<R>*>(e->held.get()) : nullptr;
        return held ? &held->record : nullptr;
    }

    // Opens a further transaction file for this save (kept open until the batch ends); a
    // missing file is refused with a RecordFileError.
    vb::RecordFile& OpenTransFile(const QString& path);

    // Throws a RecordFileError naming the first file to be written that cannot be written.
    void CheckWritable() const;
    // Takes the file steps and writes every record, or none (see vb::CommitRecords); a failure
    // raises a RecordFileError whose message says that nothing was saved. Returns the files
    // removed by a step that were set aside but could not be removed at the end.
    std::vector<QString> Commit(const std::vector<vb::FileStep>& steps = {});

    static QString FileName(const vb::RecordFile& file);

private:
    struct AnyHeld {
        virtual ~AnyHeld() = default;
        virtual QByteArray encode() const = 0;
    };
    template <class R> struct Held final : AnyHeld {
        explicit Held(R r) : record(std::move(r)) {}
        QByteArray encode() const override { return record.encode(); }
        R record;
    };
    struct Entry {
        vb::RecordFile* file;
        int k;
        bool last;
        std::unique_ptr<AnyHeld> held;
    };
    template <class R> static R& As(Entry& e)
    {
        auto* held = dynamic_cast<Held<R>*>(e.held.get());
        if (!held)
            throw std::logic_error("a record of the save was read as another type");
        return held->record;
    }
    template <class R> Entry& add(vb::RecordFile& file, int k, R r)
    {
        entries_.push_back(Entry{&file, k, WrittenLast<R>::value, std::make_unique<Held<R>>(std::move(r))});
        byPlace_.emplace(Place{&file, k}, &entries_.back());
        return entries_.back();
    }
    Entry* find(const vb::RecordFile& file, int k);
    const Entry* find(const vb::RecordFile& file, int k) const;

    // Record k of a file, the key that finds its entry at once however many the save holds.
    struct Place {
        const vb::RecordFile* file;
        int k;
        bool operator==(const Place& o) const { return file == o.file && k == o.k; }
    };
    struct PlaceHash {
        size_t operator()(const Place& p) const
        {
            return std::hash<const void*>()(p.file) ^ (size_t(p.k) * 0x9E3779B97F4A7C15ULL);
        }
    };

    std::deque<Entry> entries_; // in the order first touched; a deque keeps references to its elements valid
    std::unordered_map<Place, Entry*, PlaceHash> byPlace_;
    std::vector<std::unique_ptr<vb::RecordFile>> owned_;
};

} // namespace ledger
