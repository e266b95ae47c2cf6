// A cleared check to a grocer, the record the search tests start from.
#pragma once

#include "records/ledgerrecords.h"

inline rec::TransRec GrocerCheck()
{
    rec::TransRec t;
    t.Status = "CL";
    t.Type = "1042";
    t.TypeNum = 6;
    t.Date = "02/10/2024";
    t.DateClear = "2/29/24";
    t.Description = "Corner Grocer";
    t.Memo = "Weekly shop";
    t.BudName = "Food";
    t.TransClass = rec::kNormTrans;
    t.Amount = vb::Currency::fromDouble(-120.5);
    return t;
}
