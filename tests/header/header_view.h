/* What koraie.h gives one translation unit, read back from C. */
#ifndef KORAIE_TESTS_HEADER_VIEW_H
#define KORAIE_TESTS_HEADER_VIEW_H

/* KORAIE_API as the compiler sees it: macro-expanded, then spelled out. */
#define KORAIE_SPELLING_OF(tokens) #tokens
#define KORAIE_SPELLING(tokens) KORAIE_SPELLING_OF(tokens)

#ifdef __cplusplus
extern "C" {
#endif

struct HeaderView {
  const char* api;
  int partNameSize;
  int pathSize;
  int promptValueSize;
  int exportKinds[5]; /* IGES, DXF, VDA-FS, part copy, Pro/ENGINEER */
};

struct HeaderView HostView(void);       /* as a host includes it */
struct HeaderView LibraryView(void);    /* with KORAIE_BUILDING_LIBRARY */
struct HeaderView StaticLinkView(void); /* with KORAIE_STATIC */

#ifdef __cplusplus
}
#endif

#endif
