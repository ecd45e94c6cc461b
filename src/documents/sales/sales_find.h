#pragma once

#include "frames/entry_settings.h"
#include "frames/list_query.h"
#include "documents/sales/sales_type.h"

namespace sales {

// The query dialog "查询" of a sales list ("Tsp_xschglfind_frm" over "Tsp_xschgl_frm").
frames::ListQuerySpec listQuerySpec(DialogType type);

// The settings dialog "设置" of a sales type's editors ("Tsp_xschglsz_frm", keys "xschgl_…").
frames::EntrySettingsDescriptor entrySettingsDescriptor(DialogType type);

} // namespace sales
