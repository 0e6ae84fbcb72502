/*
 * Reports one descriptor set in full: the set is labelled on the console, its detail computed
 * once, and that one result feeds both the written table and the closing summary line.
 */
#include "hledani_deskriptoru/search_detail.h"

#include "common/console.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/result_file.h"
#include "hledani_deskriptoru/combination_detail.h"
#include "hledani_deskriptoru/search_report.h"
#include "ranking/report_text.h"

void search_detail(const search_settings& settings) {
    const combination& columns = settings.detail;
    combination_result named;
    named.columns = columns;
    // The scheme stays empty unless the context names schemes, and detail_file below then gets a
    // null pointer instead of a scheme.
    if (settings.context.names_schemes) named.scheme = settings.context.run.scheme;
    // The suffix goes in through %s, so its single percent sign is printed as it stands; it
    // appears only when the context holds spreads.
    console_write(printf_text("hledani deskriptoru, metoda %s: detail kombinace %s, %d cilovych povodi%s\n",
                              settings.method->tag, set_label(settings.descriptor_names, named).c_str(),
                              settings.context.targets,
                              settings.context.spreads.empty() ? "" : ", odchylky v % rozpeti"));
    const combination_detail detail = detail_of(settings.context, columns);
    const std::string path = detail_file(settings.folder, columns, named.scheme ? &*named.scheme : nullptr);
    warn_about_parameters(settings);
    write_result_file_whole(path, detail_file_text(detail, settings.gauged.parameters.names));
    const combination_summary& summary = detail.summary;
    // This count comes from the summary, the heading's from the context, so the two can differ.
    console_write(printf_text("povodi ve skore %d, bez daru %d, skore %s, podil s darci %s\n", summary.targets,
                              summary.without_donors, statistic_text(summary.score).c_str(),
                              statistic_text(summary.share_with_donors).c_str()));
    print_written(settings, {path});
}
