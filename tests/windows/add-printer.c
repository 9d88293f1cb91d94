/* Adds a PostScript printer to a Wine prefix and makes it the default one:
 * the prefix's own PostScript driver (wineps.drv) with the given PPD, printing
 * to the given port. The Wine test builds it with MinGW-w64.
 *
 *   add-printer NAME PORT PPD        PPD as a Windows path
 */
#include <stdio.h>
#include <windows.h>
#include <winspool.h>

static int failed(const wchar_t* step)
{
    fwprintf(stderr, L"add-printer: %ls failed with error %lu\n", step, GetLastError());
    return 1;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        fwprintf(stderr, L"usage: add-printer NAME PORT PPD\n");
        return 2;
    }
    DRIVER_INFO_3W driver = {0};
    driver.cVersion = 3;
    driver.pName = argv[1];
    driver.pEnvironment = L"Windows x64";
    driver.pDriverPath = L"wineps.drv";
    driver.pConfigFile = L"wineps.drv";
    driver.pDataFile = argv[3];
    driver.pDefaultDataType = L"RAW";
    if (!AddPrinterDriverExW(NULL, 3, (BYTE*)&driver, APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)
        && GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return failed(L"AddPrinterDriverEx");

    PRINTER_INFO_2W printer = {0};
    printer.pPrinterName = argv[1];
    printer.pPortName = argv[2];
    printer.pDriverName = argv[1];
    printer.pPrintProcessor = L"WinPrint";
    printer.pDatatype = L"RAW";
    HANDLE added = AddPrinterW(NULL, 2, (BYTE*)&printer);
    if (!added)
        return failed(L"AddPrinter");
    ClosePrinter(added);
    return SetDefaultPrinterW(argv[1]) ? 0 : failed(L"SetDefaultPrinter");
}
