/* One view of koraie.h: KORAIE_HEADER_VIEW names the function, the build
 * chooses the header's switches. */
#include "header_view.h"

#include <koraie/koraie.h>

struct HeaderView KORAIE_HEADER_VIEW(void) {
  struct HeaderView view = {KORAIE_SPELLING(KORAIE_API),
                            KORAIE_PART_NAME_SIZE,
                            KORAIE_PATH_SIZE,
                            KORAIE_PROMPT_VALUE_SIZE,
                            {KORAIE_EXPORT_IGES, KORAIE_EXPORT_DXF, KORAIE_EXPORT_VDA,
                             KORAIE_EXPORT_PART_COPY, KORAIE_EXPORT_PROE}};
  return view;
}
