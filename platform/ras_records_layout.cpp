// The program's Remote Access records checked at compile time, on every target, against the toolchain's
// platform header: each of ours is an older version of the platform's record, so it must be a prefix of
// it, field for field, ending where the platform's later version goes on.
#include <cstddef>
#include <utility>

#include "platform/ras_records.h"

// The platform header names its records by macros; take ours by other names first.
namespace {
namespace ours = tarvolin::platform;
using OurDialParams = ours::RASDIALPARAMSA;
using OurConnection = ours::RASCONNA;
using OurConnectionStatus = ours::RASCONNSTATUSA;
using OurEntryName = ours::RASENTRYNAMEA;
using OurStatistics = ours::RAS_STATS;
using OurEntry = ours::RASENTRYA;
using OurCredentials = ours::RASCREDENTIALSA;
using OurHandle = ours::HRASCONN;
// Copied before ras.h comes in, so that the bare name further down can only mean the platform's
// value.
constexpr DWORD kOurConnected = ours::RASCS_Connected;
} // namespace

#include <ras.h>

namespace {

// Rounds an offset up to the alignment of Record. A shorter record ends in padding, while the
// platform's next field, being text, starts right after the last one: with an 8-byte handle
// szPhonebook starts at 415, and (415 + 3) / 4 * 4 gives 416, the size of our record.
template <class Record> constexpr std::size_t PaddedTo(std::size_t offset) {
    return (offset + alignof(Record) - 1) / alignof(Record) * alignof(Record);
}

// Offset and length are both needed. If szEntryName in RASENTRYNAMEA were 258 long, it would still
// start at 4 and the record would still take 264 bytes, as padding hides the extra one; only the
// length check would fail. declval names a field without an object, since sizeof does not evaluate
// it.
#define SAME_FIELD(Ours, Theirs, field)                                                                            \
    static_assert(offsetof(Ours, field) == offsetof(Theirs, field), #Ours "::" #field " stands as the platform's"); \
    static_assert(sizeof(std::declval<Ours>().field) == sizeof(std::declval<Theirs>().field),                      \
                  #Ours "::" #field " is as long as the platform's")

// The unqualified name is the platform's handle. Another width would shift every field behind it
// in the connection record.
static_assert(sizeof(OurHandle) == sizeof(HRASCONN));
static_assert(kOurConnected == RASCS_Connected);

SAME_FIELD(OurDialParams, RASDIALPARAMSA, dwSize);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szEntryName);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szPhoneNumber);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szCallbackNumber);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szUserName);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szPassword);
SAME_FIELD(OurDialParams, RASDIALPARAMSA, szDomain);
// No rounding here: dwSubEntry is a DWORD, so the platform pads up to it just as our record pads
// its end, from 1049 to 1052.
static_assert(sizeof(OurDialParams) == offsetof(RASDIALPARAMSA, dwSubEntry));

SAME_FIELD(OurConnection, RASCONNA, dwSize);
SAME_FIELD(OurConnection, RASCONNA, hrasconn);
SAME_FIELD(OurConnection, RASCONNA, szEntryName);
SAME_FIELD(OurConnection, RASCONNA, szDeviceType);
SAME_FIELD(OurConnection, RASCONNA, szDeviceName);
static_assert(sizeof(OurConnection) == PaddedTo<RASCONNA>(offsetof(RASCONNA, szPhonebook)));

SAME_FIELD(OurConnectionStatus, RASCONNSTATUSA, dwSize);
SAME_FIELD(OurConnectionStatus, RASCONNSTATUSA, rasconnstate);
SAME_FIELD(OurConnectionStatus, RASCONNSTATUSA, dwError);
SAME_FIELD(OurConnectionStatus, RASCONNSTATUSA, szDeviceType);
SAME_FIELD(OurConnectionStatus, RASCONNSTATUSA, szDeviceName);
// The fields end at 12 + 17 + 129 = 158, where the platform's phone number text begins; our record
// is padded to 160.
static_assert(sizeof(OurConnectionStatus) == PaddedTo<RASCONNSTATUSA>(offsetof(RASCONNSTATUSA, szPhoneNumber)));

SAME_FIELD(OurEntryName, RASENTRYNAMEA, dwSize);
SAME_FIELD(OurEntryName, RASENTRYNAMEA, szEntryName);
static_assert(sizeof(OurEntryName) == offsetof(RASENTRYNAMEA, dwFlags));

// The first and last fields and the total size pin the span; the thirteen counters between them
// are DWORDs that fill offsets 4 to 55.
SAME_FIELD(OurStatistics, RAS_STATS, dwSize);
SAME_FIELD(OurStatistics, RAS_STATS, dwConnectDuration);
static_assert(sizeof(OurStatistics) == sizeof(RAS_STATS));

// At the Windows XP target version the platform's entry record is the XP layout, whole.
SAME_FIELD(OurEntry, RASENTRYA, dwSize);
SAME_FIELD(OurEntry, RASENTRYA, dwfOptions);
SAME_FIELD(OurEntry, RASENTRYA, dwCountryID);
SAME_FIELD(OurEntry, RASENTRYA, dwCountryCode);
SAME_FIELD(OurEntry, RASENTRYA, szAreaCode);
SAME_FIELD(OurEntry, RASENTRYA, szLocalPhoneNumber);
// dwAlternateOffset has no line of its own, but its neighbours bound it: the phone number ends at
// 156 and this address starts at 160, which leaves room for exactly one DWORD.
SAME_FIELD(OurEntry, RASENTRYA, ipaddr);
SAME_FIELD(OurEntry, RASENTRYA, dwfNetProtocols);
SAME_FIELD(OurEntry, RASENTRYA, dwFramingProtocol);
SAME_FIELD(OurEntry, RASENTRYA, szScript);
SAME_FIELD(OurEntry, RASENTRYA, szDeviceType);
SAME_FIELD(OurEntry, RASENTRYA, szDeviceName);
SAME_FIELD(OurEntry, RASENTRYA, szX25UserData);
SAME_FIELD(OurEntry, RASENTRYA, dwDialMode);
SAME_FIELD(OurEntry, RASENTRYA, dwDialExtraPercent);
SAME_FIELD(OurEntry, RASENTRYA, dwDialExtraSampleSeconds);
SAME_FIELD(OurEntry, RASENTRYA, dwHangUpExtraPercent);
SAME_FIELD(OurEntry, RASENTRYA, dwHangUpExtraSampleSeconds);
SAME_FIELD(OurEntry, RASENTRYA, dwType);
SAME_FIELD(OurEntry, RASENTRYA, dwEncryptionType);
SAME_FIELD(OurEntry, RASENTRYA, guidId);
SAME_FIELD(OurEntry, RASENTRYA, szCustomDialDll);
SAME_FIELD(OurEntry, RASENTRYA, dwfOptions2);
SAME_FIELD(OurEntry, RASENTRYA, szDnsSuffix);
SAME_FIELD(OurEntry, RASENTRYA, szPrerequisiteEntry);
SAME_FIELD(OurEntry, RASENTRYA, dwRedialCount);
SAME_FIELD(OurEntry, RASENTRYA, dwRedialPause);
// Equality, not a prefix: a build for a later Windows target, whose record goes on after
// dwRedialPause, stops here.
static_assert(sizeof(OurEntry) == sizeof(RASENTRYA));

SAME_FIELD(OurCredentials, RASCREDENTIALSA, dwSize);
SAME_FIELD(OurCredentials, RASCREDENTIALSA, dwMask);
SAME_FIELD(OurCredentials, RASCREDENTIALSA, szUserName);
SAME_FIELD(OurCredentials, RASCREDENTIALSA, szPassword);
SAME_FIELD(OurCredentials, RASCREDENTIALSA, szDomain);
static_assert(sizeof(OurCredentials) == sizeof(RASCREDENTIALSA));

#undef SAME_FIELD

} // namespace
