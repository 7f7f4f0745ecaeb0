/*
 * Stores an effect's texts and default values, and ties arrays of the game's values to running
 * effects. A binding is recorded on two sides: the table maps the effect's status to the array,
 * and the status lists the table. Whichever of the two goes first uses its own record to clear the
 * other's, so binding, destruction and `forgetUserData` must keep both in step.
 */
#include "effect/kernel/delvin_text_table.h"

#include "effect/kernel/fdk_trunk.h"
#include "foundation/object/reflect.h"

#include <algorithm>

namespace delvin_text_table_peltrano {

using peltrano::PrimitiveOperator;

PrimitiveOperator& operator<<(PrimitiveOperator& out, const DelvinText& text) {
    return out << text.tag << text.text;
}

PrimitiveOperator& operator>>(PrimitiveOperator& in, DelvinText& text) {
    return in >> text.tag >> text.text;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const DefaultData& data) {
    return out << data.tag << data.value;
}

PrimitiveOperator& operator>>(PrimitiveOperator& in, DefaultData& data) {
    in >> data.tag;
    // A text value only points at its characters, so their owner has to be kept beside it.
    data.ownedText = readVariant(in, data.value);
    return in;
}

PELTRANO_DEFINE_CLASS(delvin_text_table_peltrano::DelvinTextTable, Libdelvin_text_table_peltrano) {
    PELTRANO_FIELD(_vecText);
    PELTRANO_FIELD(_vecDefaultData);
    PELTRANO_FIELD(_strName);
}

DelvinTextTable::~DelvinTextTable() {
    for (auto& [trunk, values] : _mapUserData) {
        std::erase(trunk->textTables, this);
    }
}

_sFontDef::VariantTypeID DelvinTextTable::getDefaultDataType(const char* name) {
    int32_t kind = 0;
    // The search ends at the null entry, so an unknown name gives 4, one past the last kind;
    // "uint" gives 1.
    while (kDEFAULT_DATA_TYPE[kind] && std::strcmp(kDEFAULT_DATA_TYPE[kind], name) != 0) {
        ++kind;
    }
    return _sFontDef::VariantTypeID{kind};
}

void DelvinTextTable::getDelvinText(uint32_t index, DelvinText& text) const {
    if (index < _vecText.size()) {
        text = _vecText[index];
    }
}

void DelvinTextTable::setDelvinText(uint32_t index, const DelvinText& text) {
    if (index < _vecText.size()) {
        _vecText[index] = text;
    }
}

void DelvinTextTable::getDefaultData(int32_t index, DefaultData& data) const {
    // The cast turns a negative index into a very large one, so one comparison rejects both ends:
    // -1 becomes 4294967295.
    if (static_cast<uint32_t>(index) < _vecDefaultData.size()) {
        data = _vecDefaultData[index];
    }
}

void DelvinTextTable::setDefaultData(int32_t index, const DefaultData& data) {
    if (static_cast<uint32_t>(index) < _vecDefaultData.size()) {
        _vecDefaultData[index] = data;
    }
}

void DelvinTextTable::setUserData(FdkTrunk* trunk, _sFontDef::Variant* values, uint32_t count) {
    if (!trunk) {
        return;
    }
    _fdkTrunkStatus* status = &trunk->status();
    // `second` is true just for a new binding, so binding again replaces the array without listing
    // the table twice. Null `values` bind an empty span, whatever the count.
    if (_mapUserData.insert_or_assign(status, std::span(values, values ? count : 0)).second) {
        status->textTables.push_back(this);
    }
}

std::span<_sFontDef::Variant> DelvinTextTable::getUserData(const _fdkTrunkStatus* trunk) const {
    const auto found = _mapUserData.find(trunk);
    return found != _mapUserData.end() ? found->second : std::span<_sFontDef::Variant>();
}

void DelvinTextTable::forgetUserData(_fdkTrunkStatus* trunk) {
    for (DelvinTextTable* table : trunk->textTables) {
        // Changes the table's map but not the list being walked, which is cleared afterwards.
        table->_mapUserData.erase(trunk);
    }
    trunk->textTables.clear();
}

} // namespace delvin_text_table_peltrano
