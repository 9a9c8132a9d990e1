#pragma once

namespace Tavrelo {

// All that a record's header needs to declare `static const FieldTable<Record>& Fields();`.
template <typename Record>
class FieldTable;

} // namespace Tavrelo
