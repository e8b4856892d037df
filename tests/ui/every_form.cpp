/*
 * Lists every form that the backends' rendering tests open, each paired with its template id and a
 * factory lambda. A form is built only when its lambda is called, so each call yields a fresh form
 * filled with sample values. The export and import option dialogs share two helpers that differ
 * only in the form kind and the description text. The folder forms capture the caller's folder by
 * value. The import browser's case points XDG_CONFIG_HOME at a static temporary folder the first
 * time it runs.
 */
#include "every_form.h"

#include "forms/export_forms.h"
#include "forms/folder_dialog.h"
#include "forms/import_browser_dialog.h"
#include "forms/import_forms.h"
#include "forms/message_forms.h"
#include "forms/results_dialog.h"
#include "releaseinfo/release_info_viewer.h"
#include "state/translation_settings.h"
#include "support/test_support.h"
#include "test_form.h"

namespace koraie::test {

namespace {

// An export form filled as the driver fills it for a sample part.
FormCase ExportFormCase(int templateId, forms::ExportFormKind kind) {
  // `kind` is captured by value because the lambda outlives this call.
  return {templateId, [kind] {
            auto form =
                std::make_unique<forms::ExportOptionsDialog>(kind, forms::OptionFormServices());
            // A multi-line description with leading blanks and a blank before a line break, as the
            // form shows it verbatim.
            form->sourceDescription =
                " Part Name: \n   BRACKET ASSY\n Sheet = 2\n Format = ASCII \n"
                " Date =  7/14/2025\n Time = 14:35\n";
            form->destinationFolder = "/home/user/parts/exports";
            form->partName = "BRACKET ASSY";
            form->fileName = "bracket_assy_2tpys0h.dxf";
            form->sheetNumber = 1;
            form->directivesPath = "/home/user/directives/iges.txt";
            // Converted to the base pointer because every factory must return
            // std::unique_ptr<ui::Form>.
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

// An import form filled as the browser fills it for a sample file.
FormCase ImportFormCase(int templateId, forms::ImportFormKind kind,
                        const std::string& description) {
  // `description` is copied into the lambda because the reference parameter would dangle once this
  // helper returns.
  return {templateId, [kind, description] {
            auto form =
                std::make_unique<forms::ImportOptionsDialog>(kind, forms::OptionFormServices());
            form->sourceDescription = description;
            form->partName = "BRACKET ASSY";
            form->sheetNumber = 1;
            form->directivesPath = "/home/user/directives/import.txt";
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

}  // namespace

std::vector<FormCase> EveryForm(const std::string& folder) {
  return {
      {forms::kSavePromptDialogId,
       [] {
         auto form = std::make_unique<forms::SavePromptDialog>();
         form->title = "Save";
         form->message = "The part has changed. Save it before leaving?";
         form->label = "Sheet number";
         form->value = "1";
         return std::unique_ptr<ui::Form>(std::move(form));
       }},
      {forms::kErrorDialogId,
       [] {
         auto form = std::make_unique<forms::ErrorDialog>();
         form->text = "FILE_NAME_KEY \"ab\" is not valid and is ignored.\n";
         return std::unique_ptr<ui::Form>(std::move(form));
       }},
      {forms::kTextViewDialogId,
       [] {
         auto form = std::make_unique<forms::TextViewDialog>();
         form->title = "Release information";
         std::string text;
         // Sixty CRLF-terminated lines give the text view more text than a short sample would.
         for (int i = 1; i <= 60; ++i) text += "Line " + std::to_string(i) + " of the notes\r\n";
         form->text = text;
         return std::unique_ptr<ui::Form>(std::move(form));
       }},
      {forms::kResultsDialogId,
       [] {
         // The results dialog's callback here always returns std::nullopt.
         auto form = std::make_unique<forms::ResultsDialog>([] { return std::nullopt; });
         form->resultsHeading = "TRANSLATOR ERROR OCCURED";
         std::string text = "********Translator Log********\r\n";
         for (int i = 1; i <= 40; ++i) {
           text += "Record " + std::to_string(i) + " of type 110 translated into a line of the sheet\r\n";
         }
         // The log ends with a blank line, the status line and two more line breaks.
         form->resultsText = text + "\r\nTranslator returned status = 4.....\r\n\r\n";
         return std::unique_ptr<ui::Form>(std::move(form));
       }},
      ExportFormCase(forms::kExportIgesDialogId, forms::ExportFormKind::Iges),
      ExportFormCase(forms::kExportProEDialogId, forms::ExportFormKind::ProE),
      ExportFormCase(forms::kExportDxfDialogId, forms::ExportFormKind::Dxf),
      ExportFormCase(forms::kExportVdaDialogId, forms::ExportFormKind::Vda),
      ExportFormCase(forms::kExportPartCopyDialogId, forms::ExportFormKind::PartCopy),
      ExportFormCase(forms::kExportSatDialogId, forms::ExportFormKind::Sat),
      ImportFormCase(forms::kImportIgesDialogId, forms::ImportFormKind::Iges,
                                              " IGES File Name:\n   bracket assy.igs\n"),
      ImportFormCase(forms::kImportDxfDialogId, forms::ImportFormKind::Dxf,
                                             " DXF File Name:\n   bracket assy.dxf\n"),
      ImportFormCase(forms::kImportVdaDialogId, forms::ImportFormKind::Vda,
                                             " VDA File Name:\n   bracket assy.vda\n"),
      ImportFormCase(forms::kImportPartCopyDialogId, forms::ImportFormKind::PartCopy,
          " File Name: \n   bracket.kpr\n Part Name: \n   BRACKET ASSY\n Sheet = 2\n"
          " Format = Binary\n Date =  7/14/2025\n Time = 14:35\n"),
      ImportFormCase(forms::kImportSatDialogId, forms::ImportFormKind::Sat,
                                             " SAT File Name:\n   body.sat\n"),
      {forms::kReleaseInfoDialogId,
       [] { return std::unique_ptr<ui::Form>(std::make_unique<releaseinfo::ReleaseInfoViewer>()); }},
      {forms::kImportBrowserId,
       [] {
         // The browser reads its history and stores its column widths: in a
         // store of this program's own, never the user's.
         static TempFolder config;
         static EnvGuard env;
         // The browser's history and column widths then go into this temporary folder instead of
         // the user's configuration.
         env.Set("XDG_CONFIG_HOME", config.path());
         forms::ImportBrowserActions actions;
         // The scan ignores the folder it is given and always returns the same five rows.
         actions.scan = [](const std::string&) {
           const std::vector<std::vector<std::string>> cells = {
               {"bracket.kpr", "12KB", "KoraVKT Part", "03/05/2024 00:30 PM", "BRACKET/1"},
               {"housing.igs", "2417KB", "IGS File", "11/21/2023 09:12 AM", ""},
               {"outline.dxf", "86KB", "DXF File", "01/02/2025 04:45 PM", ""},
               {"panel.vda", "340KB", "VDA File", "07/14/2024 10:03 AM", ""},
               {"notes.txt", "1KB", "File", "07/14/2024 10:05 AM", ""},
           };
           std::vector<ui::ListRow> rows;
           for (std::size_t i = 0; i < cells.size(); ++i) {
             // Each row's data is its index, and the third field is true only for the second row
             // (housing.igs).
             rows.push_back(ui::ListRow{cells[i], static_cast<std::int64_t>(i), i == 1});
           }
           return rows;
         };
         auto browser = std::make_unique<forms::ImportPartDialog>(actions);
         browser->folder = "/home/ann/parts/bracket assembly";
         return std::unique_ptr<ui::Form>(std::move(browser));
       }},
      {forms::kFolderDialogId,
       [folder] {
         // The folder dialogs take a caption and the existing start folder passed to EveryForm.
         return std::unique_ptr<ui::Form>(
             std::make_unique<forms::FolderDialog>("Select Export To Folder", folder));
       }},
      {forms::kOldFolderDialogId,
       [folder] {
         return std::unique_ptr<ui::Form>(
             std::make_unique<forms::OldFolderDialog>("Select Import From  Folder", folder));
       }},
      {4242, [] { return std::unique_ptr<ui::Form>(std::make_unique<TestForm>()); }},
  };
}


}  // namespace koraie::test
