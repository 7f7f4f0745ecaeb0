#include "effect/kernel/delvin_text_table.h"

#include "effect/kernel/fdk_trunk.h"
#include "foundation/object/reflect.h"

#include <set>

namespace delvin_text_table_peltrano {
namespace {

/// The live tables that have been given values. Never destroyed: trunks may be static objects.
std::set<DelvinTextTable*>& boundTables() {
    static auto* const tables = new std::set<DelvinTextTable*>;
    return *tables;
}

} // namespace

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
    data.ownedText = readVariant(in, data.value);
    return in;
}

PELTRANO_DEFINE_CLASS(delvin_text_table_peltrano::DelvinTextTable, Libdelvin_text_table_peltrano) {
    PELTRANO_FIELD(_vecText);
    PELTRANO_FIELD(_vecDefaultData);
    PELTRANO_FIELD(_strName);
}

DelvinTextTable::~DelvinTextTable() {
    boundTables().erase(this);
}

_sFontDef::VariantTypeID DelvinTextTable::getDefaultDataType(const char* name) {
    int32_t kind = 0;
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
    if (static_cast<uint32_t>(index) < _vecDefaultData.size()) {
        data = _vecDefaultData[index];
    }
}

void DelvinTextTable::setDefaultData(int32_t index, const DefaultData& data) {
    if (static_cast<uint32_t>(index) < _vecDefaultData.size()) {
        _vecDefaultData[index] = data;
    }
}

void DelvinTextTable::setUserData(const FdkTrunk* trunk, _sFontDef::Variant* values,
                                  uint32_t count) {
    if (trunk) {
        _mapUserData[&trunk->status()] = {values, values ? count : 0};
        boundTables().insert(this);
    }
}

std::span<_sFontDef::Variant> DelvinTextTable::getUserData(const _fdkTrunkStatus* trunk) const {
    const auto found = _mapUserData.find(trunk);
    return found != _mapUserData.end() ? found->second : std::span<_sFontDef::Variant>();
}

void DelvinTextTable::forgetUserData(const _fdkTrunkStatus* trunk) {
    for (DelvinTextTable* table : boundTables()) {
        table->_mapUserData.erase(trunk);
    }
}

} // namespace delvin_text_table_peltrano
