#pragma once

#include "CoreTypes.h"

// Stats are compiled out on the host; the ids and macros exist for code written against the engine.
struct TStatId
{
	bool IsValidStat() const { return false; }
	bool IsNone() const { return true; }
};

#define DECLARE_STATS_GROUP(GroupDesc, GroupId, GroupCat)
#define DECLARE_CYCLE_STAT(CounterName, StatId, GroupId)
#define DECLARE_CYCLE_STAT_EXTERN(CounterName, StatId, GroupId, API)
#define DEFINE_STAT(Stat)
#define DECLARE_DWORD_COUNTER_STAT(CounterName, StatId, GroupId)
#define DECLARE_FLOAT_COUNTER_STAT(CounterName, StatId, GroupId)
#define SCOPE_CYCLE_COUNTER(Stat)
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
#define CONDITIONAL_SCOPE_CYCLE_COUNTER(Stat, bCondition)
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) return TStatId()
#define GET_STATID(Stat) TStatId()
#define INC_DWORD_STAT(Stat)
#define DEC_DWORD_STAT(Stat)
#define SET_DWORD_STAT(Stat, Amount)
#define INC_FLOAT_STAT_BY(Stat, Amount)
