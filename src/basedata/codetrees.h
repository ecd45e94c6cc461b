#pragma once

#include "frames/codetreeframe.h"

// The five coded hierarchies: what each puts into the code-tree editor and picker.
namespace basedata {

frames::CodeTreeSpec categoryTreeSpec();        // sp_flb, products
frames::CodeTreeSpec departmentTreeSpec();      // sp_bmb, staff
frames::CodeTreeSpec regionTreeSpec();          // sp_dqb, partners
frames::CodeTreeSpec industryTreeSpec();        // sp_hyb, partners
frames::CodeTreeSpec partnerCategoryTreeSpec(); // sp_wldwflb, partners

} // namespace basedata
