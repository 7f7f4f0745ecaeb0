#pragma once

#include "effect/kernel/delvin_variant_stream.h"
#include "foundation/object/library.h"
#include "foundation/object/object.h"

#include <map>
#include <span>

class FdkTrunk;
struct _fdkTrunkStatus;

namespace delvin_text_table_peltrano {

class Libdelvin_text_table_peltrano : public peltrano::Library<Libdelvin_text_table_peltrano> {
public:
    Libdelvin_text_table_peltrano() : Library("delvin_text_table_peltrano", 1000) {}
};

/// The names of the variant kinds, in their order.
inline constexpr const char* kDEFAULT_DATA_TYPE[] = {"int", "uint", "float", "string", nullptr};

struct DelvinText {
    uint32_t tag = 0;      ///< Stored, never interpreted.
    peltrano::String text; ///< May hold placeholders such as "$[0]".
};

/// What the placeholder of the same index shows when the game gives no value.
struct DefaultData {
    uint32_t tag = 0; ///< Stored, never interpreted.
    _sFontDef::Variant value;
    _sFontDef::VariantText ownedText; ///< Where a text read from a file lives; copies share it.
};

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const DelvinText& text);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, DelvinText& text);
PELTRANO_VALUE(delvin_text_table_peltrano::DelvinText, 0);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const DefaultData& data);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, DefaultData& data);
PELTRANO_VALUE(delvin_text_table_peltrano::DefaultData, 0);

/// The texts that an effect's text modules draw, and the values that these texts show.
class DelvinTextTable : public peltrano::Object {
    PELTRANO_CLASS(DelvinTextTable, peltrano::Object);

public:
    DelvinTextTable() = default;
    DelvinTextTable(const DelvinTextTable&) = delete;
    DelvinTextTable& operator=(const DelvinTextTable&) = delete;
    ~DelvinTextTable() override;

    /// The kind of that name; `kTYPE_MAX` when there is none.
    static _sFontDef::VariantTypeID getDefaultDataType(const char* name);

    // An index out of range reads and writes nothing.
    void getDelvinText(uint32_t index, DelvinText& text) const;
    void setDelvinText(uint32_t index, const DelvinText& text);
    void setVectorSize(uint32_t count) { _vecText.resize(count); }
    void getDefaultData(int32_t index, DefaultData& data) const;
    void setDefaultData(int32_t index, const DefaultData& data);
    void setDefaultDataVectorSize(uint32_t count) { _vecDefaultData.resize(count); }

    /// Has the texts of one effect show `values` instead of the defaults. The array is read at
    /// every draw, so it must live as long as the trunk shows it. Replaces an earlier binding.
    void setUserData(FdkTrunk* trunk, _sFontDef::Variant* values, uint32_t count);
    /// The values bound to the effect with that status; without a binding `data()` is null.
    std::span<_sFontDef::Variant> getUserData(const _fdkTrunkStatus* trunk) const;
    /// Withdraws the bindings of an effect from every table that holds one.
    static void forgetUserData(_fdkTrunkStatus* trunk);

    peltrano::Vector<DelvinText> _vecText;
    peltrano::Vector<DefaultData> _vecDefaultData;
    peltrano::String _strName; ///< By which the game finds the table.

private:
    // Each bound trunk lists this table in its status, so neither side keeps a process-wide
    // register: tables made on different threads share nothing.
    std::map<_fdkTrunkStatus*, std::span<_sFontDef::Variant>, std::less<>> _mapUserData;
};

} // namespace delvin_text_table_peltrano
