#pragma once

/* The chat client's plug-in library, as the stand-in offers it. Every text is
   8-bit Windows-1252. The library calls StatusCallback for each request before
   that request's call returns; text and notify callbacks come later, from the
   program's event loop. */

#ifdef __cplusplus
extern "C" {
#endif

#if defined(WADAPI_BUILDING)
#define WADAPI_EXPORT __attribute__((visibility("default")))
#else
#define WADAPI_EXPORT
#endif

/* NotifyCallback's number when the chat client closed the link without being
   asked; text1 is empty and text2 says so. */
#define WADAPI_NOTIFY_LINK_CLOSED (-1)

typedef void (*WadapiStatusCallback)(const char* status);
typedef void (*WadapiNotifyCallback)(const char* text1, short number, const char* text2);
/* The chat text holds no byte of value 0 before its terminator (one that a
   client sends arrives as a space); its length comes with it. */
typedef void (*WadapiTextCallback)(const char* text, int length);

WADAPI_EXPORT short InitDDE(const char* plugin, WadapiStatusCallback status,
                            WadapiNotifyCallback notify, WadapiTextCallback text);
WADAPI_EXPORT void DapiRegister(const char* plugin);
WADAPI_EXPORT void DapiUnregister(const char* plugin);
WADAPI_EXPORT void DapiCommunicate(const char* plugin, short mode, const char* target,
                                   const char* line);
WADAPI_EXPORT void DapiSend(const char* plugin, const char* text);
WADAPI_EXPORT void DapiGetAllText(const char* plugin);
WADAPI_EXPORT short IsWaThere(const char* plugin);
WADAPI_EXPORT void KillDDE(void);

#ifdef __cplusplus
}
#endif
