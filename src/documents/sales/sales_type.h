#pragma once

namespace sales {

// The five sales document types. Lists, reports, dialogs and editors each serve some of them.
enum class SalesType { Delivery, Order, Quotation, Return, Exchange };

// The names the lists, dialogs and reports use for it.
using ListType = SalesType;
using DialogType = SalesType;
using ReportType = SalesType;

} // namespace sales
