// SPDX-License-Identifier: MIT
// The price-list panel: a file chosen with the button or dropped on the
// panel is converted by brevina-convert's own program in a worker, with the
// form's options; a progress bar follows it, and the result is offered as a
// download named after the input, with the exit status in words and the
// first messages below it as the program writes them. The file never
// leaves the computer.
const statusTexts = new Map([
  [0, 'Všetky sumy sú prevedené.'],
  [1, 'Niektoré sumy sa nedali previesť: ich výsledok je prázdny (pozri správy).'],
  [2, 'Voľby prevodu sú nesprávne (pozri správy).'],
  [3, 'Súbor sa nedal prečítať celý (pozri správy).'],
]);

class PriceListPanel {
  // `coreModule` is the compiled WebAssembly; `workerSource` the worker's
  // script: emscripten's loader and price_list_worker.js; `precisions` the
  // core's, which the choice of decimals offers.
  constructor(panel, coreModule, workerSource, precisions) {
    this.panel = panel;
    this.coreModule = coreModule;
    this.workerAddress = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    this.chooser = panel.querySelector('#priceFile');
    this.progress = panel.querySelector('#priceProgress');
    this.result = panel.querySelector('#priceResult');
    buildPriceListForm(panel.querySelector('#priceOptions'), precisions);
    // Ready before the first list, so that a list waits for nothing else.
    this.startWorker();
    panel.querySelector('#priceChoose').addEventListener('click', () => this.chooser.click());
    this.chooser.addEventListener('change', () => {
      if (this.chooser.files.length > 0) this.convert(this.chooser.files[0]);
      this.chooser.value = '';
    });
    panel.addEventListener('dragover', (event) => {
      event.preventDefault();
      panel.classList.add('dropping');
    });
    panel.addEventListener('dragleave', () => panel.classList.remove('dropping'));
    panel.addEventListener('drop', (event) => {
      event.preventDefault();
      panel.classList.remove('dropping');
      const [file] = event.dataTransfer.files;
      if (file) this.convert(file);
    });
  }

  startWorker() {
    this.worker = new Worker(this.workerAddress);
    this.worker.postMessage({ module: this.coreModule });
    this.busy = false;
  }

  // A list dropped while another converts replaces it.
  convert(file) {
    const programArguments = priceListArguments();
    if (this.busy) {
      this.worker.terminate();
      this.startWorker();
    }
    this.busy = true;
    this.showProgress(0);
    this.worker.onmessage = ({ data }) => {
      if ('progress' in data) this.showProgress(data.progress);
      else this.showResult(file.name, programArguments, data);
    };
    this.worker.onerror = (event) => this.showFailure(event.message);
    this.worker.postMessage({ file, arguments: programArguments });
  }

  showProgress(share) {
    this.progress.hidden = false;
    this.progress.value = share;
    this.result.setAttribute('aria-busy', 'true');
  }

  showResult(inputName, programArguments, { output, messages, messageCount, status }) {
    this.busy = false;
    this.progress.hidden = true;
    if (this.download) URL.revokeObjectURL(this.download);
    this.download = URL.createObjectURL(output);
    const link = document.createElement('a');
    link.id = 'priceDownload';
    link.href = this.download;
    link.download = convertedFileName(inputName, programArguments);
    link.textContent = `Stiahnuť ${link.download}`;
    const summary = document.createElement('p');
    summary.id = 'priceSummary';
    summary.textContent = statusTexts.get(status) ?? `Prevod skončil so stavom ${status}.`;
    const parts = [link, summary];
    if (messageCount > 0) {
      const shown = document.createElement('pre');
      shown.id = 'priceMessages';
      shown.textContent = messages;
      parts.push(shown);
      if (messageCount > 10) {
        const more = document.createElement('p');
        more.textContent = `… a ďalšie správy (spolu ${messageCount}).`;
        parts.push(more);
      }
    }
    this.result.replaceChildren(...parts);
    this.result.removeAttribute('aria-busy');
  }

  showFailure(message) {
    this.worker.terminate();
    this.startWorker();
    this.progress.hidden = true;
    const failure = document.createElement('p');
    failure.textContent = `Prevod zlyhal: ${message}`;
    this.result.replaceChildren(failure);
    this.result.removeAttribute('aria-busy');
  }
}
