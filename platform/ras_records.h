/*
 * Lays out the structs that callers fill and the Remote Access Service reads or writes in place,
 * with the codes and flag bits that go with them. The size constants give most text arrays their
 * length, the packed region fixes where each field stands, and the assertions after it stop the
 * build when a size moves. Every record but RASIPADDR opens with dwSize, which a caller sets
 * before the call, since the service tells versions of a record apart by it.
 */
#pragma once

// The Remote Access Service's ANSI records in the versions the dialer uses, declared from their published
// layouts. The platform packs every one of them on 4 bytes on every architecture: on x86_64 the handle of
// RASCONNA stands at offset 4, not 8.

#include <windows.h>

#include <cstddef>

namespace tarvolin::platform {

// Declared without a body, so a handle is a pointer type of its own that cannot be mixed up with
// other handles or dereferenced by mistake. Its width follows the target, 4 or 8 bytes.
struct HRASCONN__;
using HRASCONN = HRASCONN__*;

// Field sizes, terminating zero included.
inline constexpr std::size_t kEntryNameSize = 257;
inline constexpr std::size_t kPhoneNumberSize = 129;
inline constexpr std::size_t kUserNameSize = 257;
inline constexpr std::size_t kPasswordSize = 257;
inline constexpr std::size_t kDomainSize = 16;
inline constexpr std::size_t kDeviceTypeSize = 17;
inline constexpr std::size_t kDeviceNameSize = 129;
// An odd length that evens out in RASENTRYA: 11 bytes here and 129 of phone number make 140, so
// the DWORD after them needs no padding.
inline constexpr std::size_t kAreaCodeSize = 11;
inline constexpr std::size_t kPathSize = 260;

#pragma pack(push, 4)

// The version without dwSubEntry and dwCallbackId.
struct RASDIALPARAMSA {
    DWORD dwSize;
    CHAR szEntryName[kEntryNameSize];
    CHAR szPhoneNumber[kPhoneNumberSize];
    CHAR szCallbackNumber[kPhoneNumberSize];
    CHAR szUserName[kUserNameSize];
    CHAR szPassword[kPasswordSize];
    CHAR szDomain[kDomainSize];
};

struct RASCONNA {
    DWORD dwSize;
    HRASCONN hrasconn;
    CHAR szEntryName[kEntryNameSize];
    CHAR szDeviceType[kDeviceTypeSize];
    CHAR szDeviceName[kDeviceNameSize];
};

struct RASCONNSTATUSA {
    DWORD dwSize;
    DWORD rasconnstate;
    DWORD dwError;
    CHAR szDeviceType[kDeviceTypeSize];
    CHAR szDeviceName[kDeviceNameSize];
};

struct RASENTRYNAMEA {
    DWORD dwSize;
    CHAR szEntryName[kEntryNameSize];
};

struct RAS_STATS {
    DWORD dwSize;
    DWORD dwBytesXmited;
    DWORD dwBytesRcved;
    DWORD dwFramesXmited;
    DWORD dwFramesRcved;
    DWORD dwCrcErr;
    DWORD dwTimeoutErr;
    DWORD dwAlignmentErr;
    DWORD dwHardwareOverrunErr;
    DWORD dwFramingErr;
    DWORD dwBufferOverrunErr;
    DWORD dwCompressionRatioIn;
    DWORD dwCompressionRatioOut;
    DWORD dwBps;
    DWORD dwConnectDuration; // milliseconds
};

// Single bytes have no alignment of their own, so the five addresses in RASENTRYA follow one
// another without gaps, 4 bytes each.
struct RASIPADDR {
    BYTE a, b, c, d;
};

// The Windows XP version.
struct RASENTRYA {
    DWORD dwSize;
    DWORD dwfOptions;
    DWORD dwCountryID;
    DWORD dwCountryCode;
    CHAR szAreaCode[kAreaCodeSize];
    CHAR szLocalPhoneNumber[kPhoneNumberSize];
    DWORD dwAlternateOffset;
    RASIPADDR ipaddr;
    RASIPADDR ipaddrDns;
    RASIPADDR ipaddrDnsAlt;
    RASIPADDR ipaddrWins;
    RASIPADDR ipaddrWinsAlt;
    DWORD dwFrameSize;
    DWORD dwfNetProtocols;
    DWORD dwFramingProtocol;
    CHAR szScript[kPathSize];
    CHAR szAutodialDll[kPathSize];
    CHAR szAutodialFunc[kPathSize];
    CHAR szDeviceType[kDeviceTypeSize];
    CHAR szDeviceName[kDeviceNameSize];
    CHAR szX25PadType[33];
    CHAR szX25Address[201];
    CHAR szX25Facilities[201];
    CHAR szX25UserData[201];
    // The text fields above end at offset 1754; two bytes of padding bring this one to 1756. A
    // changed text length can vanish in such padding, so the total size alone does not prove the
    // layout.
    DWORD dwChannels;
    DWORD dwReserved1;
    DWORD dwReserved2;
    DWORD dwSubEntries;
    DWORD dwDialMode;
    DWORD dwDialExtraPercent;
    DWORD dwDialExtraSampleSeconds;
    DWORD dwHangUpExtraPercent;
    DWORD dwHangUpExtraSampleSeconds;
    DWORD dwIdleDisconnectSeconds;
    DWORD dwType;
    DWORD dwEncryptionType;
    DWORD dwCustomAuthKey;
    GUID guidId;
    CHAR szCustomDialDll[kPathSize];
    DWORD dwVpnStrategy;
    DWORD dwfOptions2;
    DWORD dwfOptions3;
    CHAR szDnsSuffix[256];
    DWORD dwTcpWindowSize;
    CHAR szPrerequisitePbk[kPathSize];
    CHAR szPrerequisiteEntry[kEntryNameSize];
    DWORD dwRedialCount;
    DWORD dwRedialPause;
};

struct RASCREDENTIALSA {
    DWORD dwSize;
    // RASCM_ bits that tell which of the three text fields below count.
    DWORD dwMask;
    CHAR szUserName[kUserNameSize];
    CHAR szPassword[kPasswordSize];
    CHAR szDomain[kDomainSize];
};

#pragma pack(pop)

// Only RASCONNA holds a pointer; the other records have the same size on both targets.
static_assert(sizeof(RASDIALPARAMSA) == 1052);
static_assert(sizeof(RASCONNSTATUSA) == 160);
static_assert(sizeof(RASENTRYNAMEA) == 264);
static_assert(sizeof(RAS_STATS) == 60);
static_assert(sizeof(RASENTRYA) == 2884);
static_assert(sizeof(RASCREDENTIALSA) == 540);
static_assert(offsetof(RASCONNA, hrasconn) == 4);
static_assert(offsetof(RASCONNA, szEntryName) == 4 + sizeof(HRASCONN));
// The fields add up to 4 + 8 + 257 + 17 + 129 = 415 bytes with an 8-byte handle and 411 with a
// 4-byte one, rounded up to a multiple of 4.
static_assert(sizeof(RASCONNA) == (sizeof(HRASCONN) == 8 ? 416 : 412));

// The service's answers that the dialer and the simulated line use.
inline constexpr DWORD ERROR_PORT_ALREADY_OPEN = 602;
// An enumeration answers this when the caller's buffer cannot hold all records, and leaves the
// number of bytes needed in its byte count.
inline constexpr DWORD ERROR_BUFFER_TOO_SMALL = 603;
inline constexpr DWORD ERROR_BUFFER_INVALID = 610;
inline constexpr DWORD ERROR_CANNOT_OPEN_PHONEBOOK = 621;
inline constexpr DWORD ERROR_CANNOT_FIND_PHONEBOOK_ENTRY = 623;
inline constexpr DWORD ERROR_INVALID_SIZE = 632;
inline constexpr DWORD ERROR_AUTHENTICATION_FAILURE = 691;

// Values of rasconnstate in RASCONNSTATUSA.
inline constexpr DWORD RASCS_Connected = 0x2000;
inline constexpr DWORD RASCS_Disconnected = 0x2001;

inline constexpr DWORD RASCM_UserName = 0x1;
inline constexpr DWORD RASCM_Password = 0x2;
inline constexpr DWORD RASCM_DefaultCreds = 0x8;

// One value each for dwfNetProtocols, dwType and dwEncryptionType of RASENTRYA. The platform's
// ras.h defines names such as RASNP_Ip as macros, so a source that needs both headers must include
// this one first.
inline constexpr DWORD RASNP_Ip = 0x4;
inline constexpr DWORD RASET_Broadband = 5;
inline constexpr DWORD ET_Optional = 3;

// Separate bits of dwfOptions2 in RASENTRYA, joined with a bitwise or: the first two together give
// 0x3.
inline constexpr DWORD RASEO2_SecureFileAndPrint = 0x1;
inline constexpr DWORD RASEO2_SecureClientForMSNet = 0x2;
inline constexpr DWORD RASEO2_DontNegotiateMultilink = 0x4;
inline constexpr DWORD RASEO2_DontUseRasCredentials = 0x8;
inline constexpr DWORD RASEO2_Internet = 0x20;
inline constexpr DWORD RASEO2_DisableNbtOverIP = 0x40;
inline constexpr DWORD RASEO2_ReconnectIfDropped = 0x100;

} // namespace tarvolin::platform
